#pragma once

#include <QString>

// Writes one "KEY=value" setting into a configuration file such as "VASK.ini" and leaves every
// other byte of the file as it was: the lines of that key (the text before their first '=',
// blanks aside, is the key) are replaced by one line in the place of the first, or the line is
// added at the end, with the file's own line end (CR LF when the file uses it).
class TGravacaoConfiguracao {
public:
    // False when the file cannot be read or written (it is then left unchanged); a file that
    // does not exist is created.
    static bool Gravar(const QString& arquivo, const QString& chave, const QString& valor);
    // The file's bytes with the setting written (as Gravar leaves them).
    static QByteArray ComValor(const QByteArray& conteudo, const QString& chave, const QString& valor);
};
