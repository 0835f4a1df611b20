// A damaged resource: the program's own data is broken, which is a broken build, never a reason to
// read or write past a buffer.
#pragma once

#include <stdexcept>

namespace mukur3 {

struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace mukur3
