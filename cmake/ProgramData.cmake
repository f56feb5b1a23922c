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

# The prototypes that 3D scenes refer to: one file for the engine, and the same for other viewers.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(models "${PROJECT_SOURCE_DIR}/tools/models")
file(GLOB_RECURSE model_sources CONFIGURE_DEPENDS "${models}/*.py" "${models}/*.wrl")
set(prototypes "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/library.wrl" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/library_cs.wrl")
add_custom_command(OUTPUT ${prototypes} DEPENDS ${model_sources}
                   COMMAND Python3::Interpreter -B "${models}/join.py" ${prototypes}
                   COMMENT "Joining the 3D models" VERBATIM)

add_custom_target(vx_data ALL DEPENDS ${copies} ${prototypes})
