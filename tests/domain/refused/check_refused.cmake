# Compiles one declaration that the record engine must refuse, and passes when
# the compiler refuses it with the text its first line expects and, where its
# second line names them, shows the names the refusal is about.
#   -DCOMPILER=... -DCOMPILER_ID=GNU|Clang|... -DSOURCE=... -DINCLUDES=a|b|c -DSTANDARD=c++20
#
#   // expect: <a text of the compiler's error>
#   // names: <name>|<name>...
#
# The refusals carry the names as template arguments (kv::rec::Text). GCC
# shows such an argument as a string literal: kv::rec::Text<5>{"Port"}, and
# every name must stand in the output so, quotes included. Clang shows its
# character codes, at most the first ten, with or without the terminator:
# {{80, 111, 114, 116, 0}}, {{80, 111, 114, 116}} or
# {{83, 121, 115, 108, 111, 103, 80, 111, 114, 116, ...}}; each name must stand
# in one of those forms (a name of ten characters or more is checked by its
# first ten). Other compilers check the expected text only.
file(STRINGS ${SOURCE} lines LIMIT_COUNT 2)
list(GET lines 0 first)
if(NOT first MATCHES "^// expect: ")
  message(FATAL_ERROR "${SOURCE}: the first line must be \"// expect: <text>\"")
endif()
string(REGEX REPLACE "^// expect: " "" expected "${first}")
set(names)
list(LENGTH lines count)
if(count GREATER 1)
  list(GET lines 1 second)
  if(second MATCHES "^// names: ")
    string(REGEX REPLACE "^// names: " "" second "${second}")
    string(REPLACE "|" ";" names "${second}")
    if(names STREQUAL "")
      message(FATAL_ERROR "${SOURCE}: the names line names nothing")
    endif()
  endif()
endif()

string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags)
foreach(dir IN LISTS includes)
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(
  COMMAND ${COMPILER} -std=${STANDARD} -DTIXML_USE_STL -fsyntax-only ${flags} ${SOURCE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but the record engine must refuse it")
endif()
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SOURCE} was refused, but not with \"${expected}\":\n${output}")
endif()

# The forms in which the compiler may show a name given as a template
# argument (any one of them will do).
function(shown_name name out)
  if(COMPILER_ID STREQUAL "GNU")
    set(${out} "\"${name}\"" PARENT_SCOPE)
  elseif(COMPILER_ID MATCHES "Clang")
    string(HEX "${name}" hex)
    string(LENGTH "${name}" length)
    set(codes)
    set(i 0)
    while(i LESS length AND i LESS 10)
      math(EXPR at "${i} * 2")
      string(SUBSTRING "${hex}" ${at} 2 byte)
      math(EXPR code "0x${byte}")
      list(APPEND codes ${code})
      math(EXPR i "${i} + 1")
    endwhile()
    list(JOIN codes ", " joined)
    if(length LESS 10)
      # The terminator is shown or left out, as Clang sees it written.
      set(${out} "{{${joined}}}" "{{${joined}, 0}}" PARENT_SCOPE)
    else()
      set(${out} "{{${joined}, ...}}" PARENT_SCOPE)
    endif()
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(missing)
foreach(name IN LISTS names)
  shown_name("${name}" forms)
  set(found FALSE)
  foreach(form IN LISTS forms)
    string(FIND "${output}" "${form}" at)
    if(NOT at EQUAL -1)
      set(found TRUE)
    endif()
  endforeach()
  if(forms AND NOT found)
    list(GET forms 0 form)
    list(APPEND missing "${form}")
  endif()
endforeach()
if(missing)
  list(JOIN missing " and " missing)
  message(FATAL_ERROR "${SOURCE} was refused, but the refusal does not show ${missing}:\n${output}")
endif()
