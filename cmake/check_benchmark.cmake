# Runs one benchmark program for a moment and fails unless it measured something: a program
# whose benchmarks were compiled out, or whose filter matches none, still exits 0 after
# printing "Failed to match any benchmarks", so the exit code alone proves nothing.
# -DBENCH=program [-DEXTRA=argument]
if(NOT BENCH)
    message(FATAL_ERROR "BENCH names no program")
endif()
execute_process(
    COMMAND ${BENCH} --benchmark_min_time=0.001 --benchmark_format=json ${EXTRA}
    OUTPUT_VARIABLE report
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BENCH} exited with ${status}:\n${errors}")
endif()
string(STRIP "${report}" report)
if(report STREQUAL "")
    # With nothing matched the program prints no report at all.
    message(FATAL_ERROR "${BENCH} ran no benchmark:\n${errors}")
endif()
string(JSON count ERROR_VARIABLE json_error LENGTH "${report}" benchmarks)
if(json_error)
    message(FATAL_ERROR "${BENCH} printed no benchmark report (${json_error}):\n${report}${errors}")
endif()
if(count EQUAL 0)
    message(FATAL_ERROR "${BENCH} ran no benchmark:\n${errors}")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${report}" benchmarks ${i} name)
    string(JSON failed ERROR_VARIABLE no_error GET "${report}" benchmarks ${i} error_occurred)
    if(failed)
        string(JSON why ERROR_VARIABLE no_message GET "${report}" benchmarks ${i} error_message)
        message(FATAL_ERROR "${name} failed: ${why}")
    endif()
    string(JSON iterations ERROR_VARIABLE no_iterations GET "${report}" benchmarks ${i} iterations)
    string(JSON time ERROR_VARIABLE no_time GET "${report}" benchmarks ${i} real_time)
    if(no_iterations OR no_time OR iterations LESS_EQUAL 0 OR NOT time GREATER 0)
        message(FATAL_ERROR "${name} reported no time (iterations '${iterations}', time '${time}')")
    endif()
    message(STATUS "${name}: ${time} per iteration over ${iterations}")
endforeach()
