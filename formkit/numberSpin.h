// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numericField.h"

#include <QLocale>

#include <type_traits>
#include <utility>

// A spin box (QSpinBox or QDoubleSpinBox) that reads what is typed as
// numericField does and shows its number in the window's language,
// without thousands separators. A number above its maximum is refused
// with the field saying so. A box whose lowest value stands for
// "automatic" (its special value text) takes an emptied field as that.
template <class Box>
class numberSpin : public Box
{
public:
    using Box::Box;

protected:
    using number = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<Box>().value())>>;

    QValidator::State validate(QString &input, int &) const override
    {
        const numericField::reading r = meansSpecialValue(input)
                                            ? numericField::reading{QValidator::Acceptable, QString(), QString()}
                                            : numericField::read(bare(input), kindOfBox(), limitsOfBox());
        numericField::showWhy(const_cast<numberSpin *>(this), r, input, this->text());
        return r.state;
    }

    number valueFromText(const QString &text) const override
    {
        if (meansSpecialValue(text))
            return this->minimum();
        return number(QLocale::c().toDouble(numericField::read(bare(text), kindOfBox()).plain));
    }

    QString textFromValue(number value) const override
    {
        QLocale shown = this->locale();
        shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
        if constexpr (std::is_integral_v<number>)
            return shown.toString(value);
        else
            return shown.toString(value, 'f', this->decimals());
    }

private:
    bool meansSpecialValue(const QString &text) const
    {
        const QString special = this->specialValueText();
        return !special.isEmpty() && (text == special || bare(text).trimmed().isEmpty());
    }

    // The typed text without the box's prefix and suffix.
    QString bare(const QString &text) const
    {
        QString body = text;
        if (!this->suffix().isEmpty() && body.endsWith(this->suffix()))
            body.chop(this->suffix().size());
        if (!this->prefix().isEmpty() && body.startsWith(this->prefix()))
            body.remove(0, this->prefix().size());
        return body;
    }

    // Whole numbers take no decimal sign.
    numericField::kind kindOfBox() const
    {
        if constexpr (std::is_integral_v<number>)
            return numericField::kind::pixels;
        else
            return this->decimals() == 0 ? numericField::kind::pixels : numericField::kind::number;
    }

    numericField::limits limitsOfBox() const
    {
        numericField::limits bounds{double(this->minimum()), double(this->maximum()), -1};
        if constexpr (!std::is_integral_v<number>)
            bounds.decimals = this->decimals();
        return bounds;
    }
};
