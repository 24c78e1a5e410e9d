# Every target of ours links this, so the flags stay off third-party code.
add_library(orvane_warnings INTERFACE)
target_compile_options(orvane_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
