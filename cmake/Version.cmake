# The program's version, from the project's. Users name the first three numbers; all four name the build. The three
# digits together are the number that the program writes into its files and compares with the newest version's.
set(VINTORA_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(VINTORA_BUILD "${PROJECT_VERSION}")
set(VINTORA_VERSION_NUMBER "${PROJECT_VERSION_MAJOR}${PROJECT_VERSION_MINOR}${PROJECT_VERSION_PATCH}")
set(VINTORA_VERSION_DEFINITIONS VINTORA_VERSION="${VINTORA_VERSION}" VINTORA_BUILD="${VINTORA_BUILD}"
    VINTORA_VERSION_NUMBER=${VINTORA_VERSION_NUMBER})
