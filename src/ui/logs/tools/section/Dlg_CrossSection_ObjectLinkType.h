// The object link type dialog shown when section work ends: whether the
// graphic keeps the objects' data (a static section) or only links to them
// in their database (a dynamic one).
#pragma once

#include <QDialog>

class QRadioButton;

class TDlg_CrossSection_ObjectLinkType : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_CrossSection_ObjectLinkType(QWidget* Parent = nullptr);
    // Link checks RBLink; without embedding allowed RBEmb is disabled and
    // RBLink is checked whatever Link says, so OK never returns "embed".
    void Prepare(bool Link, bool EmbeddingAllowed);
    bool Link() const;
    QRadioButton *RBEmb, *RBLink;
};

// Modal; true on OK with the choice in Link, false (Link unchanged) otherwise.
bool ShowObjectLinkTypeDialog(bool& Link, bool EmbeddingAllowed);
