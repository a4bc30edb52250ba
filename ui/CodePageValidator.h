// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Lets into an edit only texts that the files' code page can hold, so what is
// shown is what is saved.
class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    // What the field says when it refuses a character.
    static QString RefusalHint();
};
