/*
 * mkdtemp fills in the six X's in the string's own buffer, so that string is the new path; removal
 * shells out to rm -rf.
 */
#include "support/scratch_folder.hpp"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>

namespace tarven::bench {

std::string make_scratch_folder(const std::string& prefix) {
    std::string pattern = prefix + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

void remove_scratch_folder(const std::string& folder) {
    std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace tarven::bench
