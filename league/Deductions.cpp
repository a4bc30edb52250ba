// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Deductions.h"

#include "league/DateValue.h"

namespace tabloved {

// Checks a deduction before it is added, giving the first reason against it, and words one for
// display, the caption being the team's name before the common text.
QString CheckDeduction(const League& league, const Deduction& deduction) {
    if (!TeamInUse(league, deduction.team) || league.Teams[deduction.team].name.isEmpty())
        return QStringLiteral("Выберите команду");
    if (deduction.points < 1 || deduction.points > MaxDeductionPoints)
        return QStringLiteral("Снять можно от 1 до %1 очков").arg(MaxDeductionPoints);
    // The new deduction is not yet in the list, so a list already holding MaxDeductions refuses
    // it.
    if (std::ssize(league.Deductions) >= MaxDeductions)
        return QStringLiteral("Больше %1 снятий очков не помещается").arg(MaxDeductions);
    return {};
}

QString DeductionCaption(const League& league, const Deduction& deduction) {
    return league.Teams[deduction.team].name + QStringLiteral(": ") + DeductionText(deduction);
}

QString DeductionText(const Deduction& deduction) {
    QString text =
        QStringLiteral("−%1 очк., %2").arg(deduction.points).arg(DateToStr(deduction.date));
    // Appended after the arg() calls, so a "%1" in the reason stays as typed.
    if (!deduction.reason.isEmpty()) text += QStringLiteral(" — ") + deduction.reason;
    return text;
}

}  // namespace tabloved
