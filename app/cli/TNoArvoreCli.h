#pragma once

#include <QTextStream>

#include "TDataHora.h"

#include <QString>
#include <QStringList>

class TArvore;

// The tree node a collection command works on, named on the command line: "todos" (the root),
// "empresa tipo=… inscricao=…" or "vinculo tipo=… inscricao=… pis=… categoria=… admissao=DD/MM/AAAA".
class TNoArvoreCli {
public:
    // Reads the node's words; false with the reason in Erro() for wrong usage.
    bool Ler(const QStringList& argumentos);
    // The node in the built tree; -1 with the reason in Erro() when it is not there.
    int Localizar(TArvore& arvore);
    // Builds the tree and finds the node in it; -1 after writing the reason to `erro`.
    int ConstruirELocalizar(TArvore& arvore, QTextStream& erro);

    const QString& Erro() const { return m_Erro; }
    // "todos", "empresa" or "vinculo".
    const QString& Escopo() const { return m_Escopo; }
    static QString Uso();

private:
    QString m_Escopo;
    int m_Tipo = 0;
    qint64 m_Inscricao = 0;
    qint64 m_PIS = 0;
    int m_Categoria = 0;
    TDateTime m_Admissao = NullDate;
    QString m_Erro;
};
