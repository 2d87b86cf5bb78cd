# The installed standard-table libraries: find_package(TableLib CONFIG) gives
# TableLib::hbeamtab, TableLib::pipetab, ... TableLib::steelallowtab, each
# with the headers and its LINK macro, which declares its exports. A host
# links at most one of them (the libraries share their export names) and
# loads the others with dlopen.
include(${CMAKE_CURRENT_LIST_DIR}/TableLibTargets.cmake)
