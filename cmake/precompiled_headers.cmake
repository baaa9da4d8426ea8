# Precompiled headers. Most of a build's time went into parsing the same Qt
# and standard headers again for every file: a file of ten lines took three
# seconds. Each library, and all the tests together, parse them once.
#
# Only headers that many files include are listed. A file must still include
# what it uses: a build with -DBRANNOCK_PCH=OFF shows any that forgot.
option(BRANNOCK_PCH "Precompile the headers most files include" ON)

set(brannock_pch_core
  <algorithm> <array> <functional> <memory> <optional> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QString> <QStringList>
  <QTimer> <QColor> <QImage> <QPainter>)
set(brannock_pch_widgets ${brannock_pch_core}
  <QAction> <QApplication> <QKeyEvent> <QLabel> <QMenu> <QPushButton> <QScrollBar> <QWidget>)
set(brannock_pch_tests ${brannock_pch_widgets} <QtTest> <QTemporaryDir>)

# brannock_precompile(target core|widgets|tests)
function(brannock_precompile target kind)
  if(BRANNOCK_PCH)
    target_precompile_headers(${target} PRIVATE ${brannock_pch_${kind}})
  endif()
endfunction()

# brannock_reuse_precompiled(target from): share another target's header;
# both must be compiled with the same definitions and options.
function(brannock_reuse_precompiled target from)
  if(BRANNOCK_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# A precompiled header that the compiler finds unusable is skipped in silence;
# make that a warning, so the build says so (an error with BRANNOCK_WERROR).
if(BRANNOCK_PCH)
  add_compile_options(-Winvalid-pch)
endif()
