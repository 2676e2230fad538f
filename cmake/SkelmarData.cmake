# The shipped data folder is mirrored into <build>/data on every build so the
# program finds it beside bin/ exactly as it finds <prefix>/share/skelmar when
# installed.
add_custom_target(skelmar_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data
  COMMENT "Copying shipped data"
  VERBATIM)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skelmar)
