# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every C++ source of the project is built with (the program, the
# tests and benchmarks, and the fuzz sub-build); TABLOVED_WERROR makes them
# errors, as CI has them.
add_compile_options(-Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor
    -Woverloaded-virtual)
if(TABLOVED_WERROR)
    add_compile_options(-Werror)
endif()
# Nothing Qt deprecated up to the Qt the project is built with (6.4, Debian 12's
# and the Windows build's) compiles: QT_DISABLE_DEPRECATED_UP_TO from Qt 6.5 on,
# and its older name, which 6.4 reads.
add_compile_definitions(QT_DISABLE_DEPRECATED_UP_TO=0x060400
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
