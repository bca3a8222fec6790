# kv_precompile_headers(<target> <kind>): <target> builds on the precompiled
# headers of its kind (window or test). The first target of a kind builds
# them; the others reuse them, as their compile flags are the same.
set(kv_pch_window <QString> <QStringList> <QList> <QtGlobal> <optional> <array> <cmath> <algorithm>
    <functional> <QApplication> <QWidget> <QLabel> <QPushButton> <QLineEdit> <QFrame>
    <QGroupBox> <QAction> <QMenuBar> <QMenu> <QScrollBar> <QRadioButton> <QPainter> <QColor> <QFont>
    <QKeyEvent> <QComboBox> <QPointer> <QStyle>)
set(kv_pch_test ${kv_pch_window} <gtest/gtest.h> <QTest> <QTemporaryDir> <QImage> <QRegularExpression>
    <QFile> <QPlainTextEdit>)

function(kv_precompile_headers target kind)
  if(NOT KV_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY kv_pch_first_${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${kv_pch_${kind}})
    set_property(GLOBAL PROPERTY kv_pch_first_${kind} ${target})
  endif()
endfunction()
