# Writes a C++ source that holds a file's bytes: cmake -DINPUT=file -DOUTPUT=x.cpp -DFUNCTION=name -P
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" length)
set(bytes "")
if(length GREATER 0)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
endif()
file(WRITE ${OUTPUT} "// Generated from ${INPUT}.
#include <cstdint>
#include <span>

namespace mukur3 {

namespace {
const std::uint8_t kBytes[] = {
    ${bytes}
};
}  // namespace

std::span<const std::uint8_t> ${FUNCTION}() { return kBytes; }

}  // namespace mukur3
")
