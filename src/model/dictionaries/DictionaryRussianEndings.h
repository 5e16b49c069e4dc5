// The Russian adjective endings that the dictionary grammar appends: five by
// grammar form (indexes 0 to 4) and one further ending. Built-in endings
// hold until the string resources give texts of their own.
#pragma once

#include <QString>
#include <array>

struct TRussianAdjectiveEndings {
    std::array<QString, 5> Endings;
    QString Further;
};

const TRussianAdjectiveEndings& RussianAdjectiveEndings();
// Messages 9235, 9235, 9236, 9237, 9238 for the table and 9234 for the
// further ending; a message without text keeps the built-in ending.
void PrepareRussianEndingsFromResources();
// Back to the built-in endings.
void ResetRussianAdjectiveEndings();
