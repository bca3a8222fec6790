# kv_precompile_headers(<target>): <target>, a window library, builds on the
# precompiled Qt Widgets headers. The first one builds them; the others reuse
# them, as their compile flags are the same.
set(kv_pch_window <QString> <QStringList> <QList> <QtGlobal> <optional> <array> <cmath> <algorithm>
    <functional> <QApplication> <QWidget> <QLabel> <QPushButton> <QLineEdit> <QFrame>
    <QGroupBox> <QAction> <QMenuBar> <QMenu> <QScrollBar> <QRadioButton> <QPainter> <QColor> <QFont>
    <QKeyEvent> <QComboBox> <QPointer> <QStyle>)

function(kv_precompile_headers target)
  if(NOT KV_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY kv_pch_first)
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${kv_pch_window})
    set_property(GLOBAL PROPERTY kv_pch_first ${target})
  endif()
endfunction()
