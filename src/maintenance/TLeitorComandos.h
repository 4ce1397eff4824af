#pragma once

#include <QFile>
#include <QString>

// Reads a table file of a backup one statement at a time, without holding the file: a
// statement is a line, or several lines when a text in apostrophes goes on past a line's end
// (a text that holds a line break). Blank lines are skipped. The file is UTF-8.
class TLeitorComandos {
public:
    explicit TLeitorComandos(const QString& arquivo);

    bool Aberto() const { return m_Aberto; }
    // The next statement, or false at the end of the file (or when the file ends inside a
    // text: `Incompleto()` then answers true).
    bool Proximo(QString& comando);
    bool Incompleto() const { return m_Incompleto; }
    // How many statements a file holds (for the progress), counted the same way.
    static qint64 Contar(const QString& arquivo);

private:
    QFile m_Arquivo;
    bool m_Aberto = false;
    bool m_Incompleto = false;
};
