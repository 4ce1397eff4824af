#pragma once

#include "TDadosInconsistencia.h"

#include <QString>
#include <vector>

// What the readers of exchange files index about each line: its record type, the inscription and
// name it carries, the worker's bond, and the lines of the company and of the worker it belongs
// to. An inconsistency recorded at a line names that context.
struct TContextoLinha {
    QString registro;
    QString tipoInscricao;
    QString inscricao;
    QString nome;
    QString pis;
    QString categoria;
    QString admissao; // "ddmmyyyy"
    // The lines of the company ("10") and of the worker the line belongs to (-1: none).
    int linhaEmpresa = -1;
    int linhaTrabalhador = -1;

    // The data of an inconsistency at line `indice` (0-based) of an indexed file: the header names
    // the responsible party, a company's or worker's record the company and the bond, the trailer
    // nothing; outside the file (-1: the file as a whole) only the content.
    static TDadosInconsistencia Dados(const std::vector<TContextoLinha>& linhas, int indice,
                                      const QString& conteudo);
};
