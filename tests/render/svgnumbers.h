#pragma once

#include <QByteArray>
#include <QString>

// The attributes of an SVG document that hold numbers but not as plain numbers with a point
// (a decimal comma, a group separator, an infinity), as name="value" pairs; empty when every
// number is plain and finite.
QString notPlainNumbers(const QByteArray& svg);
