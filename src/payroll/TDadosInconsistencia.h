#pragma once

#include <QString>

// What an exchange file records with one inconsistency besides the message and the line: the
// offending content, the record type, and the responsible party, company and worker the record
// belongs to (each empty when unknown).
struct TDadosInconsistencia {
    QString conteudo;
    QString registro;
    QString nomeEmpregado;
    QString admissao; // "ddmmyyyy"
    QString categoria;
    QString pis;
    QString razaoSocial;
    QString inscricaoEmpresa;
    QString tipoInscricaoEmpresa;
    QString razaoSocialResponsavel;
    QString inscricaoResponsavel;
    QString tipoInscricaoResponsavel;
};
