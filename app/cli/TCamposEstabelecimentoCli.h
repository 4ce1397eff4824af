#pragma once

#include <QJsonObject>

class TCamposCli;
class TEstabelecimento;

// The fields every inscription holder shares on the command line — inscription, corporate
// name, telephone and address — shown into a JSON object and taken from "campo=valor"
// arguments. The company and the responsible party add their own fields around them.
class TCamposEstabelecimentoCli {
public:
    // Writes tipo, inscricao, razao, ddd, telefone, logradouro, bairro, cep, cidade and uf.
    static void Json(TEstabelecimento& estabelecimento, QJsonObject& objeto);
    // Copies the given shared fields into the holder; the others keep their values.
    static void Aplicar(TCamposCli& campos, TEstabelecimento& estabelecimento);
};
