# Embeds the save packing password (32 bytes) and salt (8 bytes) into SaveSecrets.cpp of the
# including folder, and into no other source. They come from a JSON file outside the sources,
# {"password": "<64 hex digits>", "salt": "<16 hex digits>"}; a release build passes its own
# file with -DBOWHOLD_SAVE_SECRETS_FILE=/path/to/secrets.json. A build reads only the saves
# written with the same two values.
set(BOWHOLD_SAVE_SECRETS_FILE "${PROJECT_SOURCE_DIR}/config/save-secrets.dev.json" CACHE FILEPATH
    "JSON file with the save packing password and salt (hex)")

get_filename_component(secrets_file "${BOWHOLD_SAVE_SECRETS_FILE}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
if(NOT EXISTS "${secrets_file}")
    message(FATAL_ERROR "BOWHOLD_SAVE_SECRETS_FILE: no file at ${secrets_file}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${secrets_file}")
file(READ "${secrets_file}" secrets_text)

# The values are never printed: a wrong file is reported by its key and the expected form only.
function(bowhold_read_secret key digits out)
    string(JSON value ERROR_VARIABLE error GET "${secrets_text}" ${key})
    if(error OR NOT value MATCHES "^[0-9a-fA-F]+$")
        message(FATAL_ERROR "BOWHOLD_SAVE_SECRETS_FILE: \"${key}\" must be a text of ${digits} hex digits")
    endif()
    string(LENGTH "${value}" length)
    if(NOT length EQUAL digits)
        message(FATAL_ERROR "BOWHOLD_SAVE_SECRETS_FILE: \"${key}\" must be a text of ${digits} hex digits")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

bowhold_read_secret(password 64 save_password)
bowhold_read_secret(salt 16 save_salt)
set_source_files_properties(SaveSecrets.cpp PROPERTIES COMPILE_DEFINITIONS
    "BOWHOLD_SAVE_PASSWORD_HEX=\"${save_password}\";BOWHOLD_SAVE_SALT_HEX=\"${save_salt}\"")
unset(secrets_text)
unset(save_password)
unset(save_salt)
