/*
 * Writes the results of listing and display commands, either as indented JSON or as aligned text.
 * Texto formats each value for the text form. Objeto pads each field name to the longest one.
 * Lista sizes each column to its widest cell, header included, before writing any line.
 */
#include "TSaidaCli.h"

#include "TTextoTerminal.h"

#include <QJsonDocument>
#include <algorithm>

QString TSaidaCli::Texto(const QJsonValue& valor) {
    if (valor.isBool())
        return valor.toBool() ? QStringLiteral("S") : QStringLiteral("N");
    if (valor.isDouble()) {
        const double numero = valor.toDouble();
        // Whole numbers lose their decimals and the others keep two, for example 3.0 gives "3" and
        // 2.5 gives "2.50".
        return numero == static_cast<double>(static_cast<qint64>(numero))
                   ? QString::number(static_cast<qint64>(numero))
                   : QString::number(numero, 'f', 2);
    }
    // Strings and every other kind go through toString, so a missing key gives an empty cell.
    return TTextoTerminal::Visivel(valor.toString());
}

void TSaidaCli::Objeto(TContextoCli& contexto, const QJsonObject& objeto, const QStringList& ordem) {
    if (contexto.json) {
        contexto.saida << QJsonDocument(objeto).toJson(QJsonDocument::Indented);
        return;
    }
    qsizetype largura = 0;
    for (const QString& campo : ordem)
        largura = std::max(largura, campo.size());
    for (const QString& campo : ordem)
        contexto.saida << (campo + QLatin1Char(':')).leftJustified(largura + 2) << Texto(objeto.value(campo))
                       << '\n';
}

void TSaidaCli::Lista(TContextoCli& contexto, const QJsonArray& linhas, const QStringList& colunas) {
    if (contexto.json) {
        contexto.saida << QJsonDocument(linhas).toJson(QJsonDocument::Indented);
        return;
    }
    QList<qsizetype> larguras;
    for (const QString& coluna : colunas)
        larguras.append(coluna.size());
    // The widths are found in a first pass over every row, so each cell goes through Texto twice.
    for (const QJsonValue& linha : linhas)
        for (qsizetype i = 0; i < colunas.size(); ++i)
            larguras[i] = std::max(larguras[i], Texto(linha.toObject().value(colunas[i])).size());
    auto escrever = [&](const QStringList& celulas) {
        QString texto;
        for (qsizetype i = 0; i < celulas.size(); ++i)
            texto += (i + 1 < celulas.size() ? celulas[i].leftJustified(larguras[i] + 2) : celulas[i]);
        contexto.saida << texto << '\n';
    };
    escrever(colunas);
    for (const QJsonValue& linha : linhas) {
        QStringList celulas;
        for (const QString& coluna : colunas)
            celulas.append(Texto(linha.toObject().value(coluna)));
        escrever(celulas);
    }
    // The count line ends the text form only: "1 registro", otherwise for example "0 registros".
    contexto.saida << linhas.size() << (linhas.size() == 1 ? " registro\n" : " registros\n");
}
