// What the library forms share: the head with image, caption and
// explanation, the OK and Cancel row, and a handler whose failure goes to
// the program's error dialog.
#pragma once

#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

inline constexpr int kLibraryFormWidth = 385;

// The head of both library forms: the image, the bold caption and the
// word-wrapped explanation.
inline void AddLibraryFormHead(QWidget* Form, QVBoxLayout* Layout, QLabel*& Img, QLabel*& Caption,
                               QLabel*& Help)
{
    auto* head = new QHBoxLayout;
    Img = new QLabel(Form);
    Img->setFixedSize(48, 48);
    auto* texts = new QVBoxLayout;
    Caption = new QLabel(Form);
    QFont bold = Caption->font();
    bold.setBold(true);
    Caption->setFont(bold);
    Help = new QLabel(Form);
    Help->setWordWrap(true);
    texts->addWidget(Caption);
    texts->addWidget(Help);
    head->addWidget(Img, 0, Qt::AlignTop);
    head->addLayout(texts, 1);
    Layout->addLayout(head);
}

inline void AddLibraryFormButtons(QWidget* Form, QVBoxLayout* Layout, QPushButton*& OK, QPushButton*& Cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    OK = new QPushButton(Form);
    OK->setDefault(true);
    Cancel = new QPushButton(Form);
    row->addWidget(OK);
    row->addWidget(Cancel);
    Layout->addLayout(row);
}

template <class Handler>
inline void ConnectGuarded(QPushButton* Button, QObject* Context, Handler H)
{
    QObject::connect(Button, &QPushButton::clicked, Context, [H] {
        try {
            H();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

inline QPixmap LibraryMethodImage(int Index)
{
    return GlobalImageListsCreated() ? QuarvoImages(qil_Methods).Pixmap(Index) : QPixmap();
}
