#pragma once

// One server mapping: a local folder and the address a local web server
// publishes it at. A site keeps one; the preview keeps a list of them.

#include <QString>

namespace skelmar {

struct TqsMappingRec
{
    QString MapFrom; // a local folder
    QString MapTo;   // the address a web server publishes it at
};

} // namespace skelmar
