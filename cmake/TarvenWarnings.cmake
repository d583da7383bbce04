# Warnings for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Wcast-align -Wnull-dereference -Wdouble-promotion -Wformat=2)
if(TARVEN_WERROR)
  add_compile_options(-Werror)
endif()
