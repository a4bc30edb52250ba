# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every C++ source of the project is built with (the program, the
# tests and benchmarks, and the fuzz sub-build); TABLOVED_WERROR makes them
# errors, as CI has them.
add_compile_options(-Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor
    -Woverloaded-virtual)
if(TABLOVED_WERROR)
    add_compile_options(-Werror)
endif()
