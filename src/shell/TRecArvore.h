#pragma once

#include "TDataHora.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

// The key and row state of the installation's responsible party as the navigation tree
// knows it (type 0 and an empty state when there is none).
struct TResponsavelArvore {
    int tipo = 0;
    qint64 inscricao = 0;
    QString estado;
};

// One node of the navigation tree. The records are kept in creation order; a record's node
// identifier is its position, so a view mirrors the tree from the records alone (text,
// parent, level and image) without reading the database.
struct TRecArvore {
    // NU_TIPO_INSO_EMPRA of the node's company (of the responsible party at the root).
    int tipoInscricao = 0;
    qint64 inscricao = 0;
    // NU_PIS of the bond (0 for the root and for company nodes).
    qint64 pis = 0;
    int categoria = 0;
    TDateTime admissao = NullDate;
    // Bond nodes (and their change nodes): IC_ESTADO_MOVIMENTO, 0 not taking part, 1 taking
    // part, 2 sent, 3 guide processed. Company nodes: the company's state (see
    // TMontagemArvore::EstadoEmpresa). The root: 0.
    int estado = 0;
    int no = -1;
    // NU_SITUACAO_CONTA_EMPREGADO (bond and change nodes) or NU_SITUACAO_CONTA_EMPRESA
    // (company nodes and the root); 3 marks an account that needs confirmation before the
    // bond takes part.
    int situacaoConta = 0;
    // 'R' or 'A' the responsible party, 'E' or 'A' a company, 'F' a worker's bond, 'C' a
    // registration change waiting for a decision.
    QChar tipo;
    // IC_VALIDACAO_VINCULO = "S".
    bool inconsistente = false;

    QString texto;
    // Position of the parent record (-1 at the root).
    int pai = -1;
    // 0 root, 1 company, 2 bond, 3 registration change.
    int nivel = 0;
    int imagem = 0;
};
