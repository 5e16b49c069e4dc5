// The field types of object data. Field definitions, records, macro
// conditions and the database layer share them; the ordinals are stored.
#pragma once

#include <QtGlobal>

enum TQuarvoFieldType : quint8 {
    quarft_Text = 0,       // "C"
    quarft_Int = 1,        // "N"
    quarft_Double = 2,     // "N" with decimals
    quarft_Date = 3,       // "D"
    quarft_TimeStamp = 4,  // "S"
    quarft_Blob = 5,       // "B"
    quarft_Memo = 6,       // "M"
    quarft_Unknown = 7,    // "U", and every other letter
};
