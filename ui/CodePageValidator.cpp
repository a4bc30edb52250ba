#include "CodePageValidator.h"

#include "files/Cp1251.h"

QValidator::State CodePageValidator::validate(QString& input, int&) const {
    return FitsCodePage(input) ? Acceptable : Invalid;
}
