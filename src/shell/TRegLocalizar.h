#pragma once

#include <QChar>
#include <QString>

// What the company search dialog found: whether a key was made, the kind of node it points at
// ('E' a company, 'F' a worker when the key is a PIS), the whole key and its value (the text
// after the key's first "-").
struct TRegLocalizar {
    bool encontrado = false;
    QChar tipo;
    QString chave;
    QString valor;

    static TRegLocalizar DeChave(const QString& chave) {
        TRegLocalizar registro;
        registro.chave = chave;
        registro.encontrado = !chave.isEmpty();
        const qsizetype separador = chave.indexOf(QLatin1Char('-'));
        registro.tipo =
            chave.left(separador) == QLatin1String("PIS/PASEP") ? QLatin1Char('F') : QLatin1Char('E');
        registro.valor = separador < 0 ? QString() : chave.mid(separador + 1);
        return registro;
    }
};
