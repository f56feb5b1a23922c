# Turns the tables in data/swatches/ into the swatch books that lie beside the program.
add_executable(vintora-swatch-book "${PROJECT_SOURCE_DIR}/tools/swatches/main.cpp")
target_link_libraries(vintora-swatch-book PRIVATE vx_library)
target_precompile_headers(vintora-swatch-book REUSE_FROM vx_pch_gui)

file(GLOB swatch_tables CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/data" "${PROJECT_SOURCE_DIR}/data/swatches/*/*.csv")

set(swatch_books)
foreach(table IN LISTS swatch_tables)
    set(source "${PROJECT_SOURCE_DIR}/data/${table}")
    cmake_path(REPLACE_EXTENSION table LAST_ONLY .vnswatch OUTPUT_VARIABLE name)
    set(book "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}")
    add_custom_command(OUTPUT "${book}" DEPENDS "${source}" vintora-swatch-book
                       COMMAND vintora-swatch-book "${source}" "${book}" COMMENT "Making ${name}" VERBATIM)
    list(APPEND swatch_books "${book}")
endforeach()

# Apart from vx_data, so that the tests of the lowest layers need not wait for the converter.
add_custom_target(vx_swatch_books ALL DEPENDS ${swatch_books})
add_dependencies(vx_swatch_books vx_data)
if(TARGET vintora)
    add_dependencies(vintora vx_swatch_books)
endif()
