# Fails when an engine file includes a header of Qt's window, painting or
# printing modules. Engine libraries link Qt6::Core only, so a plain
# <QWidget> already fails to compile; this also catches <QtWidgets/QWidget>
# and friends, which the Qt include root would otherwise find.
# Usage: cmake -DFILES="a.cpp;b.h" -P check_core_includes.cmake
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "[<\"/](QtWidgets|QtGui|QtPrintSupport|QtTest)[/>\"]")
      message(FATAL_ERROR "${file}: an engine file may use QtCore only: ${line}")
    endif()
  endforeach()
endforeach()
