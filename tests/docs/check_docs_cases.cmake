# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCHECKER=<cmake/CheckDocs.cmake> -DWORK=<folder> -P check_docs_cases.cmake
# Runs the documents' check on a small tree of its own: the tree as written
# passes, and each case below, one fault put into it, fails naming that fault.
cmake_minimum_required(VERSION 3.25)

# One option, set off by the dev preset; its table in docs/BUILDING.md; a README
# that names a file, links a heading (a Cyrillic one too), a page's anchor and
# a picture, and shows a link as code, which is no link.
function(write_tree top)
    file(REMOVE_RECURSE ${top})
    file(WRITE ${top}/CMakeLists.txt "option(TABLOVED_X \"x\" ON)\n")
    file(WRITE ${top}/CMakePresets.json [=[
{"version": 6, "configurePresets": [
  {"name": "base", "hidden": true},
  {"name": "dev", "inherits": "base", "cacheVariables": {"TABLOVED_X": "OFF"}},
  {"name": "ci", "inherits": "base"}]}
]=])
    file(WRITE ${top}/files/Present.h "")
    file(WRITE ${top}/docs/picture.png "")
    file(WRITE ${top}/help/page.html "<h2><a name=\"anchor\"></a>Раздел</h2>\n")
    file(WRITE ${top}/docs/BUILDING.md [=[
# Building

## Building by hand

| Option | Default | `dev` | `ci` | Meaning |
|---|---|---|---|---|
| `TABLOVED_X` | ON | OFF | ON | x |

## Сайт лиги, «по фильтру»
]=])
    file(WRITE ${top}/README.md [=[
# Tree

`files/Present.h`, [by hand](docs/BUILDING.md#building-by-hand),
[the site](docs/BUILDING.md#сайт-лиги-по-фильтру), [a page](help/page.html#anchor),
![a picture](docs/picture.png), [up](#tree), <img src="docs/picture.png" alt="">,
and as code `[x](nowhere.md)`.
]=])
endfunction()

function(check_tree top outcome)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTOP=${top} -P ${CHECKER}
        RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${outcome} "${code}: ${output}" PARENT_SCOPE)
endfunction()

set(top ${WORK}/tree)
write_tree(${top})
check_tree(${top} outcome)
if(NOT outcome MATCHES "^0: ")
    message(FATAL_ERROR "The tree as written fails the check:\n${outcome}")
endif()

# Each case, its fields apart by @@: a name, the file it writes into the tree,
# the text it appends, and the fault the check must name.
set(cases
    "a missing file in the README@@README.md@@`files/Missing.h`@@README.md: names files/Missing.h, which is not in the tree"
    "a missing file in a new page of docs@@docs/NEW.md@@`league/Missing.{h,cpp}`@@docs/NEW.md: names league/Missing.h, which is not in the tree"
    "a missing page@@README.md@@[a](help/missing.html)@@README.md: links to help/missing.html, which is not in the tree"
    "a missing picture@@docs/BUILDING.md@@![a](missing.png)@@docs/BUILDING.md: links to missing.png, which is not in the tree"
    "a missing heading@@README.md@@[a](docs/BUILDING.md#installing)@@README.md: links to docs/BUILDING.md#installing, a heading docs/BUILDING.md does not have"
    "a missing heading of its own page@@docs/BUILDING.md@@[a](#sanitizers)@@docs/BUILDING.md: links to #sanitizers, a heading docs/BUILDING.md does not have"
    "a missing anchor@@README.md@@[a](help/page.html#other)@@README.md: links to help/page.html#other, an anchor help/page.html does not have"
    "an option's default said wrong@@docs/BUILDING.md@@\n| `TABLOVED_X` | OFF | OFF | ON | x |\n@@docs/BUILDING.md: TABLOVED_X defaults to ON, not OFF"
    "a preset's value said wrong@@docs/BUILDING.md@@\n| `TABLOVED_X` | ON | ON | ON | x |\n@@docs/BUILDING.md: the dev preset sets TABLOVED_X to OFF, not ON"
)
set(failures)
foreach(case ${cases})
    string(REPLACE "@@" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 text)
    list(GET fields 3 fault)
    write_tree(${top})
    file(APPEND ${top}/${file} "${text}\n")
    check_tree(${top} outcome)
    string(FIND "${outcome}" "${fault}" at)
    if(outcome MATCHES "^0: " OR at EQUAL -1)
        list(APPEND failures "${name}: expected «${fault}», got\n${outcome}")
    endif()
endforeach()

# The table of options is read from docs/BUILDING.md alone: in the README it
# is not the table.
write_tree(${top})
file(READ ${top}/docs/BUILDING.md building)
string(REGEX REPLACE "\n\\| `TABLOVED_X`[^\n]*" "" building "${building}")
file(WRITE ${top}/docs/BUILDING.md "${building}")
file(APPEND ${top}/README.md "\n| `TABLOVED_X` | ON | OFF | ON | x |\n")
check_tree(${top} outcome)
set(fault "docs/BUILDING.md: the option TABLOVED_X is missing from the table of build options")
string(FIND "${outcome}" "${fault}" at)
if(outcome MATCHES "^0: " OR at EQUAL -1)
    list(APPEND failures "the table only in the README: expected «${fault}», got\n${outcome}")
endif()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
list(LENGTH cases count)
message(STATUS "The documents' check names each of its ${count} faults and the table's place")
