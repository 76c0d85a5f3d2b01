#include "rules/NumberText.h"

namespace briquo {

std::string decimalText(std::int16_t value) {
    return std::to_string(value);
}

std::string signedText(std::int16_t value) {
    return value < 0 ? decimalText(value) : " " + decimalText(value);
}

}  // namespace briquo
