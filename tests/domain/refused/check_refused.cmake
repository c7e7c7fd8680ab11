# Compiles one declaration that the record engine must refuse, and passes when
# the compiler refuses it with the text its first line expects.
#   -DCOMPILER=... -DSOURCE=... -DINCLUDES=a|b|c -DSTANDARD=c++20
file(STRINGS ${SOURCE} first LIMIT_COUNT 1)
string(REGEX REPLACE "^// expect: " "" expected "${first}")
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
