// What the rich-text editor reads of a drawing's text element: the font it
// shows its text in. The graphic text element implements it; the editor
// formats a plain text like the element and refreshes the element's tree
// node after an edit of a text below it.
#pragma once

#include <QColor>
#include <QFont>
#include <Qt>

class IQuarvoRTFTextElement {
public:
    static constexpr const char* IID = "9325C37A-4C2E-485E-830F-10555EE73B35";
    virtual ~IQuarvoRTFTextElement() = default;
    // Family, point size and styles.
    virtual QFont TextFont() const = 0;
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    virtual Qt::Alignment TextAlignment() const = 0;
    virtual QColor FontColor() const = 0;
    virtual QColor BackColor() const = 0;
    // A transparent text has no background of its own.
    virtual bool Transparent() const = 0;
};
