#pragma once

#include <QString>
#include <QStringList>

class TIbxUtils;

// Creates a new database: the schema, the reference tables and the rows every new database
// holds (version 2.0.5 of 22/09/2010, the complete occupation list). The files come with the
// program (data/schema.sql, data/seed.sql, data/reference/*.tsv, built into it).
//
// Creation is all or nothing: a local database is made under a provisional name beside its
// own (ArquivoProvisorio) and renamed when complete, so an interrupted creation never leaves
// a partial database under the real name; what it left under the provisional name is replaced
// by the next creation. When any step fails the new file is removed and the failure propagates
// (EBancoDados). An existing file is never overwritten.
class TCriadorBanco {
public:
    explicit TCriadorBanco(TIbxUtils& banco);

    // Creates the database at the access object's location and leaves it connected.
    void Criar();

    // The statements of a script: split at a ';' that ends a line; whole-line "--" comments
    // and blank lines are dropped.
    static QStringList Comandos(const QString& script);

    // The name a local database has while it is being created.
    static QString ArquivoProvisorio(const QString& caminho);

private:
    // The schema, the reference tables and the seed rows; on a failure the connection is
    // closed and, when asked, the file removed.
    void Preencher(bool apagarSeFalhar);
    void ExecutarScript(const QString& recurso);
    void CarregarTabelasReferencia();
    void CarregarTabela(const QString& tabela, const QString& conteudo);

    TIbxUtils& m_Banco;
};
