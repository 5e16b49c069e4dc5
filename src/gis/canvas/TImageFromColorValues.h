// The colour reader of the map styles: a colour text as the maps store it
// ("$BBGGRR", "r:g:b", "r:g:b:a", a colour number with red in the low byte,
// or a name of the table below, exact letter case) into its four parts.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

struct TColorValuesResult {
    uint8_t Alpha = 0;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    bool Successful = false;

    QColor ToColor() const { return QColor(Red, Green, Blue, Alpha); }
};

class IGetImageColor {
public:
    virtual ~IGetImageColor() = default;
    virtual TColorValuesResult GetColorFrom(const QString& Text) const = 0;
};

class TImageFromColorValues : public IGetImageColor {
public:
    // The steps run in order and a later one that applies replaces the
    // result of an earlier one: "$" hexadecimal, ":"-separated integers,
    // one integer, a name.
    TColorValuesResult GetColorFrom(const QString& Text) const override;
    // The colour of a text, or Default when it does not read.
    static QColor ColorOr(const QString& Text, const QColor& Default);
};
