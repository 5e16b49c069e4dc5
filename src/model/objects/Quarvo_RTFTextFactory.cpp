// The RTF documents the display texts of objects search and replace their
// macros in: the foundation's TQuarvoRTF behind the objects' interface.
#include "foundation/richtext/TQuarvoRTF.h"
#include "model/objects/IQuarvoObjectTextServices.h"

#include <QTextCursor>

namespace {

class TQuarvoRTFText : public IQuarvoRTFText {
public:
    void SetRTFString(const QString& ARTF) override { FRTF.SetRTFString(ARTF); }
    QString GetRTFString() const override { return FRTF.RTFString(); }
    // The rich-edit box's search without options: letter case counts not.
    int FindText(const QString& AText, int AFrom) const override { return FRTF.FindText(AText, AFrom, 0); }
    QString GetTextRange(int AStart, int ALength) const override
    {
        if (ALength <= 0) return QString();
        return FRTF.PositionText().mid(AStart, ALength);
    }
    // The text replaced takes the formatting of its first character.
    void ReplaceText(int AStart, int ALength, const QString& ANewText) override
    {
        QTextDocument& doc = FRTF.Document();
        const int end = std::min(AStart + std::max(0, ALength), doc.characterCount() - 1);
        if (AStart < 0 || AStart > end) return;
        QTextCursor first(&doc);
        first.setPosition(std::min(AStart + 1, doc.characterCount() - 1));
        QTextCursor cursor(&doc);
        cursor.setPosition(AStart);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        QString text = ANewText;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        cursor.insertText(text, first.charFormat());
    }
    void ReplaceAll(const QString& AText, const QString& ANewText) override
    {
        FRTF.ReplaceAll(AText, ANewText);
    }

private:
    TQuarvoRTF FRTF;
};

class TQuarvoRTFTextFactory : public IQuarvoRTFTextFactory {
public:
    std::unique_ptr<IQuarvoRTFText> CreateRTFText() const override
    {
        return std::make_unique<TQuarvoRTFText>();
    }
};

}  // namespace

void InstallQuarvoRTFTextFactory()
{
    static const TQuarvoRTFTextFactory factory;
    SetQuarvoRTFTextFactory(&factory);
}
