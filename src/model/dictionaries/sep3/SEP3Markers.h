// The characters that stand for structure in the node texts of a SEP3
// layer-description tree, and the escapes of characters that are no
// delimiter of the description's dictionary. Defined here once; a
// description that holds one of them is refused by the syntax check.
#pragma once

#include <QChar>
#include <QStringView>

namespace SEP3Marker {
inline constexpr QChar Root{u'\u00A5'};
inline constexpr QChar Enumeration{u'\u00B6'};
inline constexpr QChar Transition{u'-'};
inline constexpr QChar AttributeGroup{u'\u009C'};
inline constexpr QChar Blank{u'\u009F'};
inline constexpr QChar AttributeOperator{u'\u00AE'};
inline constexpr QChar TransitionChecked{u'\u00C3'};
inline constexpr QChar AttributeGroupChecked{u'\u00C4'};
inline constexpr QChar OpenBracket{u'\u00C5'};
inline constexpr QChar CloseBracket{u'\u00C6'};
inline constexpr QChar Minus{u'\u00C7'};
inline constexpr QChar Comma{u'\u00C8'};
// The operator of every other slot of the formula tree.
inline constexpr QChar OtherOperator{u'~'};

// Whether a character of a description would be read as structure.
inline bool IsReserved(QChar C)
{
    return C == Root || C == Enumeration || C == AttributeGroup || C == Blank || C == AttributeOperator ||
           C == TransitionChecked || C == AttributeGroupChecked || C == OpenBracket || C == CloseBracket ||
           C == Minus || C == Comma || C == OtherOperator;
}
}  // namespace SEP3Marker
