// What the fill-pattern import asks of a template graphic: the ASCII
// definition of the fill sign that the graphic holds. The graphic document
// (class 135) implements it with its fill-pattern graphics; the import
// knows only this.
#pragma once

#include <QStringList>

class IQuarvoFillPatternTemplate {
public:
    // Appends the sign's source lines; false (nothing appended) when the
    // graphic holds no fill sign.
    virtual bool AppendFillSignDefinition(QStringList& Lines) = 0;

protected:
    ~IQuarvoFillPatternTemplate() = default;
};

// The class ID of the graphic document, whose instances are the templates.
inline constexpr quint16 kFillPatternTemplateClassID = 135;
