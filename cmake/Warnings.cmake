# Every target of ours links this, so the flags stay off third-party code.
# Commands and processes are aggregates with an empty marker base; designated initialisers
# (`PlaySoundCommand{.key = "Click"}`) are their readable form, so the missing-initialiser warning is off.
add_library(orvane_warnings INTERFACE)
target_compile_options(orvane_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
