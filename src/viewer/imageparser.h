#pragma once

#include <QByteArray>

#include <functional>

// Finds the value of every "src" and "background=" attribute inside a tag of an HTML text and hands
// it to a callback that may replace it. Values are read as the old pages write them: double-quoted
// or bare after "=", a bare value ending at a blank or ">". Single quotes are read like double ones;
// a value that the text never closes is left alone.
class TImgParser
{
public:
    explicit TImgParser(const QByteArray &text)
        : Text(text)
    {
    }

    std::function<void(QByteArray &value)> OnImage;
    QByteArray Text;

    void Parse();

private:
    void parseAttribute(QByteArray &lower, const QByteArray &attribute, int valueOffset);
};
