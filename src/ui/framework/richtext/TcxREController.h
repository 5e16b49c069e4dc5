// Commands of the rich-edit box (property frames, the macro editor, the
// rich-text editor window) over a QTextEdit: each a small object made for
// one call. There are no rich-edit messages here: the commands set the
// character and block formats of the selection.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QComboBox;
class QFontComboBox;
class QTextEdit;

enum TRESubscriptFormat { cfSuperscript = 0, cfSubscript = 1, cfNormal = 2 };
enum TRENumberingStyle { ns_None, ns_Number };

// Font styles as the bits of the stored font (fsb_Bold ... fsb_StrikeOut).
enum TREFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The font-size list of the size combo boxes.
QStringList RichEditFontSizes();

class TBase {
public:
    // Raises "Fehlermeldung" without a box.
    explicit TBase(QTextEdit* Edit);
    virtual ~TBase() = default;

protected:
    QTextEdit& fEdit;
};

class TcxRESelection : public TBase {
public:
    using TBase::TBase;
    QString GetFontName() const;
    void SetFontName(const QString& Name);
    void SetFontName(const QFontComboBox& Combo);
};

class TFontSizeFromRE : public TBase {
public:
    using TBase::TBase;
    double GetFontSize() const;
    void SetFontSize(double Points);
};

class TcxREBackColor : public TBase {
public:
    using TBase::TBase;
    QColor GetBackColor() const;
    void SetBackColor(const QColor& Color);
};

class TcxREScript : public TBase {
public:
    using TBase::TBase;
    TRESubscriptFormat GetScriptStyle() const;
    void SetSubSuperScript(TRESubscriptFormat Format);
};

class TNumbering : public TBase {
public:
    using TBase::TBase;
    bool GetNumbering() const;
    void SetNumbering();
};

// The first-line indent in document pixels.
class TIndent : public TBase {
public:
    using TBase::TBase;
    static constexpr double Step = 10;
    void Indent();
    void UnIndent();

private:
    void Change(double Delta);
};

class TClearUndo : public TBase {
public:
    using TBase::TBase;
    void ClearUndo();
};

class TStyleToggle : public TBase {
public:
    using TBase::TBase;
    quint8 SelectionStyles() const;  // the styles any selected character has
    void ChangeStyle(quint8 Styles);
};

class TAlignment : public TBase {
public:
    using TBase::TBase;
    void SetAlignment(Qt::Alignment Alignment);
};

class TFillCBWithValues {
public:
    explicit TFillCBWithValues(QComboBox& Combo) : fCombo(Combo) {}
    void FillCBWithValues();

private:
    QComboBox& fCombo;
};

// Runs the box's commands; a new command object for every call.
class TcxREManager {
public:
    explicit TcxREManager(QTextEdit* Edit) : fEdit(Edit) {}
    QTextEdit* Edit() const { return fEdit; }

private:
    QTextEdit* fEdit;
};

class TcxREController {
public:
    explicit TcxREController(QTextEdit* Edit);

    QString FontName() const;
    void SetFontName(const QString& Name);
    double FontSize() const;
    void SetFontSize(double Points);
    QColor BackColor() const;
    void SetBackColor(const QColor& Color);

    void SetSuperScript();
    void SetSubScript();
    void SetNormalScript();
    TRESubscriptFormat GetScriptStyle() const;

    void SetNumbering();
    bool GetNumbering() const;

    // Toggles the styles of a non-empty selection: when any selected
    // character has one of them, they are removed, otherwise added.
    void ChangeStyle(quint8 Styles);
    void SetAlignment(Qt::Alignment Alignment);
    // The first-line indent: Indent lowers it by 10, UnIndent raises it.
    void Indent();
    void UnIndent();
    void ClearUndo();

private:
    TcxREManager fManager;
    QTextEdit* Box() const { return fManager.Edit(); }
};

class TCBController {
public:
    explicit TCBController(QComboBox& Combo) : fCombo(Combo) {}
    void FillCBWitValues() { TFillCBWithValues(fCombo).FillCBWithValues(); }

private:
    QComboBox& fCombo;
};
