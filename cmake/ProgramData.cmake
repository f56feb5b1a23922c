# Lays the contents of data/ beside the program, where it looks for them. Generated data hangs on the same target.
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/data" "${PROJECT_SOURCE_DIR}/data/*")

set(copies)
foreach(file IN LISTS data_files)
    set(source "${PROJECT_SOURCE_DIR}/data/${file}")
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file}")
    add_custom_command(OUTPUT "${copy}" DEPENDS "${source}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy}"
                       COMMENT "Copying ${file}" VERBATIM)
    list(APPEND copies "${copy}")
endforeach()

add_custom_target(vx_data ALL DEPENDS ${copies})
