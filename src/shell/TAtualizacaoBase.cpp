/*
 * Executar walks a fixed table of steps and reads the stored version again before each one, so a
 * step that has just written its version lets the next row pass its test. After the table it
 * always runs the SFGTBG15_ENVIO_EMPRESA key change and then the identification-column change. The
 * steps reach the database only through m_Banco. They get the version and date to write through
 * m_Atual, which is valid only inside that loop, so Passo1 to Passo4 must not be called from
 * anywhere else. RestricaoExiste, ExcluirRestricao and IncluirRestricao check the system tables by
 * constraint name, which lets each key change run again without harm.
 */
#include "TAtualizacaoBase.h"

#include "TDBUtils.h"
#include "TEscopoTransacao.h"

#include <exception>

TAtualizacaoBase::TAtualizacaoBase(TDBUtils& banco) : m_Banco(banco) {}

// The query is ordered by DT_VERSAO_SISTEMA descending, so when the table holds several rows the
// one with the latest date is used. Any std::exception from the query gives the empty text, and
// Executar then skips all four steps.
QString TAtualizacaoBase::Versao() const {
    try {
        const auto linha =
            m_Banco.Query(QStringLiteral("SELECT CO_VERSAO_SISTEMA, DT_VERSAO_SISTEMA FROM "
                                         "SFGTBT22_PARAMETRO_SISTEMA ORDER BY DT_VERSAO_SISTEMA DESC"));
        return linha->Vazio() ? QString() : linha->Valor(0).AsString().trimmed();
    } catch (const std::exception&) {
        return QString();
    }
}

QStringList TAtualizacaoBase::Executar() {
    // Each row holds the lowest version the step accepts, the version it writes, the date written
    // with it and the member that applies it. The rows must stay in ascending order, because the
    // version a step writes is what lets the next row run.
    static const TPasso passos[] = {
        {QStringLiteral("2.0.0"), QStringLiteral("2.0.2"), QDate(2007, 8, 13), &TAtualizacaoBase::Passo1},
        {QStringLiteral("2.0.2"), QStringLiteral("2.0.3"), QDate(2008, 3, 1), &TAtualizacaoBase::Passo2},
        {QStringLiteral("2.0.3"), QStringLiteral("2.0.4"), QDate(2009, 5, 11), &TAtualizacaoBase::Passo3},
        {QStringLiteral("2.0.4"), QStringLiteral("2.0.5"), QDate(2010, 9, 22), &TAtualizacaoBase::Passo4},
    };
    m_Falha.clear();
    QStringList alcancadas;
    for (const TPasso& passo : passos) {
        // The version is read again for every row. For a database at 2.0.3 the first two rows are
        // skipped, since 2.0.3 is not below 2.0.2 or 2.0.3. The third row runs and writes 2.0.4,
        // and the fourth row then reads 2.0.4 and runs as well.
        const QString versao = Versao();
        if (versao.isEmpty() || versao < passo.minima || versao >= passo.nova)
            continue;
        // Must point at the running row before the call, since the step reads its target version
        // and date from it.
        m_Atual = &passo;
        try {
            (this->*passo.aplicar)();
            alcancadas << passo.nova;
        } catch (const std::exception& falha) {
            // The message starts with the target version, as in "2.0.4: <what>". Only the last
            // failure is kept. The loop goes on, but the stored version has not moved, so later
            // rows that need a higher minimum are skipped.
            m_Falha = QStringLiteral("%1: %2").arg(passo.nova, QString::fromStdString(falha.what()));
            // A step of data fails with its transaction still open, and that transaction is rolled
            // back here. A rollback that raises is swallowed, so Executar still goes on to the
            // remaining work.
            if (m_Banco.InTransaction()) {
                try {
                    m_Banco.Rollback();
                } catch (const std::exception&) {
                    // Nothing more to undo.
                }
            }
        }
    }
    m_Atual = nullptr;
    try {
        AjustarChaveEnvioEmpresa();
    } catch (const std::exception& falha) {
        m_Falha = QStringLiteral("SFGTBG15_ENVIO_EMPRESA: ") + QString::fromStdString(falha.what());
        if (m_Banco.InTransaction()) {
            try {
                m_Banco.Rollback();
            } catch (const std::exception&) {
                // Nothing more to undo.
            }
        }
    }
    try {
        // Unlike the parts above, a failure here is not followed by a rollback. Its message still
        // replaces any earlier one.
        IdentificadorTexto();
    } catch (const std::exception& falha) {
        m_Falha = QStringLiteral("NU_IDENTIFICADOR_ARQUIVO: %1").arg(QString::fromStdString(falha.what()));
    }
    return alcancadas;
}

bool TAtualizacaoBase::ChaveEnvioEmpresaNumerada() const {
    // True when NU_ENVIO_EMPRESA is one of the columns of the table's primary-key index, found by
    // joining the constraint to its index segments. This is how the code tells whether the rebuild
    // below has already been done.
    return !m_Banco
                .Query(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON "
                                      "S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = "
                                      "'SFGTBG15_ENVIO_EMPRESA' AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                      "AND S.RDB$FIELD_NAME = 'NU_ENVIO_EMPRESA'"))
                ->Vazio();
}

// The sent companies' key takes the row number NU_ENVIO_EMPRESA, so that a resend request keeps
// two guides of one company. Rows written before always carry 1 (a row without one takes 1);
// the column then refuses null and the key is made again over it. Each statement is committed
// on its own, and a database interrupted half-way finds the key still without the number and
// runs it all again.
void TAtualizacaoBase::AjustarChaveEnvioEmpresa() {
    if (ChaveEnvioEmpresaNumerada())
        return;
    {
        // The missing numbers are filled and committed in a scope of their own before SET NOT NULL
        // runs, because that statement would be refused while any row still holds null.
        TEscopoTransacao escopo(m_Banco);
        m_Banco.Execute(QStringLiteral(
            "UPDATE SFGTBG15_ENVIO_EMPRESA SET NU_ENVIO_EMPRESA = 1 WHERE NU_ENVIO_EMPRESA IS NULL"));
        escopo.Confirmar();
    }
    m_Banco.Execute(
        QStringLiteral("ALTER TABLE SFGTBG15_ENVIO_EMPRESA ALTER COLUMN NU_ENVIO_EMPRESA SET DEFAULT 1"));
    m_Banco.Execute(
        QStringLiteral("ALTER TABLE SFGTBG15_ENVIO_EMPRESA ALTER COLUMN NU_ENVIO_EMPRESA SET NOT NULL"));
    // The new key reuses the old name, so the old key must be gone before ADD CONSTRAINT runs. If
    // the run stops between the two statements the table has no key, and the next run, finding no
    // numbered key, repeats every statement.
    ExcluirRestricao(QStringLiteral("SFGTBG15_ENVIO_EMPRESA"), QStringLiteral("PK_SFGTBG15_ENVIO_EMPRESA"));
    m_Banco.Execute(QStringLiteral(
        "ALTER TABLE SFGTBG15_ENVIO_EMPRESA ADD CONSTRAINT PK_SFGTBG15_ENVIO_EMPRESA PRIMARY KEY "
        "(CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA)"));
}

void TAtualizacaoBase::GravarVersao(const QString& versao, const QDate& data) {
    // The UPDATE has no WHERE clause, so every row of the table takes the new version and date.
    m_Banco.Execute(
        QStringLiteral("UPDATE SFGTBT22_PARAMETRO_SISTEMA SET CO_VERSAO_SISTEMA = ?, DT_VERSAO_SISTEMA = ?"),
        {versao, TValor::Data(data)});
}

bool TAtualizacaoBase::RestricaoExiste(const QString& nome) const {
    // The search is by constraint name only, not by table.
    return !m_Banco
                .Query(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = ?"),
                       {nome})
                ->Vazio();
}

void TAtualizacaoBase::ExcluirRestricao(const QString& tabela, const QString& nome) {
    if (RestricaoExiste(nome))
        m_Banco.Execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tabela, nome));
}

void TAtualizacaoBase::IncluirRestricao(const QString& nome, const QString& definicao) {
    // The definition runs only when no constraint of that name exists, so it must create a
    // constraint with exactly that name. Otherwise it would run again on every call.
    if (!RestricaoExiste(nome))
        m_Banco.Execute(definicao);
}

// The identification-key tables: their keys are made again over the line numbers, whose type
// becomes NUMERIC(5, 0), and the identification key becomes CHAR(23).
void TAtualizacaoBase::Passo1() {
    // The foreign keys go first, each before the primary key it references: SFGTBG21's references
    // SFGTBG20's, and SFGTBG20's references SFGTBG19's. A referenced key cannot be dropped while a
    // reference to it remains.
    ExcluirRestricao(QStringLiteral("SFGTBG21_EMPREGADO_HMLGO"),
                     QStringLiteral("FK_SFGTBG21_FK_SFGTBG_SFGTBG20"));
    ExcluirRestricao(QStringLiteral("SFGTBG21_EMPREGADO_HMLGO"),
                     QStringLiteral("PK_SFGTBG21_EMPREGADO_HMLGO"));
    ExcluirRestricao(QStringLiteral("SFGTBG20_EMPRESA_HMLGO"),
                     QStringLiteral("FK_SFGTBG20_FK_SFGTBG_SFGTBG19"));
    ExcluirRestricao(QStringLiteral("SFGTBG20_EMPRESA_HMLGO"), QStringLiteral("PK_SFGTBG20_EMPRESA_HMLGO"));
    m_Banco.Execute(QStringLiteral(
        "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ALTER NU_LINHA_ARQUIVO_EMPREGADO TYPE NUMERIC(5, 0)"));
    m_Banco.Execute(QStringLiteral(
        "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ALTER NU_LINHA_ARQUIVO_EMPRESA TYPE NUMERIC(5, 0)"));
    m_Banco.Execute(QStringLiteral(
        "ALTER TABLE SFGTBG20_EMPRESA_HMLGO ALTER NU_LINHA_ARQUIVO_EMPRESA TYPE NUMERIC(5, 0)"));
    m_Banco.Execute(
        QStringLiteral("ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ALTER CO_HOMOLOGACAO_TAVRA TYPE CHAR(23)"));
    // The keys come back in reverse order, because SFGTBG20's primary key must exist before
    // SFGTBG21's foreign key can reference it.
    IncluirRestricao(
        QStringLiteral("PK_SFGTBG20_EMPRESA_HMLGO"),
        QStringLiteral("ALTER TABLE \"SFGTBG20_EMPRESA_HMLGO\" ADD CONSTRAINT \"PK_SFGTBG20_EMPRESA_HMLGO\" "
                       "PRIMARY KEY (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\")"));
    IncluirRestricao(
        QStringLiteral("FK_SFGTBG20_FK_SFGTBG_SFGTBG19"),
        QStringLiteral(
            "ALTER TABLE \"SFGTBG20_EMPRESA_HMLGO\" ADD CONSTRAINT \"FK_SFGTBG20_FK_SFGTBG_SFGTBG19\" "
            "FOREIGN KEY (\"NU_IDENTIFICADOR_ARQUIVO\") REFERENCES \"SFGTBG19_RESPONSAVEL_HMLGO\" "
            "(\"NU_IDENTIFICADOR_ARQUIVO\") ON UPDATE CASCADE ON DELETE CASCADE"));
    IncluirRestricao(
        QStringLiteral("PK_SFGTBG21_EMPREGADO_HMLGO"),
        QStringLiteral(
            "ALTER TABLE \"SFGTBG21_EMPREGADO_HMLGO\" ADD CONSTRAINT \"PK_SFGTBG21_EMPREGADO_HMLGO\" "
            "PRIMARY KEY (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\", "
            "\"NU_LINHA_ARQUIVO_EMPREGADO\")"));
    IncluirRestricao(
        QStringLiteral("FK_SFGTBG21_FK_SFGTBG_SFGTBG20"),
        QStringLiteral(
            "ALTER TABLE \"SFGTBG21_EMPREGADO_HMLGO\" ADD CONSTRAINT \"FK_SFGTBG21_FK_SFGTBG_SFGTBG20\" "
            "FOREIGN KEY (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\") REFERENCES "
            "\"SFGTBG20_EMPRESA_HMLGO\" (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\") "
            "ON UPDATE CASCADE ON DELETE CASCADE"));
    // The version is written last and outside any transaction, so it is reached only after every
    // statement above has succeeded.
    GravarVersao(m_Atual->nova, m_Atual->data);
}

void TAtualizacaoBase::Passo2() {
    // Passo1 also runs this statement. A database that enters at 2.0.2 gets only this change.
    m_Banco.Execute(
        QStringLiteral("ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ALTER CO_HOMOLOGACAO_TAVRA TYPE CHAR(23)"));
    GravarVersao(m_Atual->nova, m_Atual->data);
}

void TAtualizacaoBase::IncluirOcupacoes(const QList<QPair<QString, QString>>& ocupacoes) {
    // Runs one INSERT per pair. If the database refuses an insert, the exception leaves the loop
    // and the remaining pairs are not inserted.
    for (const auto& [codigo, texto] : ocupacoes)
        m_Banco.Execute(
            QStringLiteral("INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES (?, ?)"),
            {codigo, texto});
}

void TAtualizacaoBase::Passo3() {
    // The version row, the renamed description and the new rows are committed together at
    // Confirmar. An exception before that point reaches Executar with the transaction open, and
    // Executar rolls it back, so the stored version stays as it was.
    TEscopoTransacao escopo(m_Banco);
    GravarVersao(m_Atual->nova, m_Atual->data);
    m_Banco.Execute(QStringLiteral("UPDATE SFGTBT05_OCUPACAO_NIVEL_4 SET DE_OCUPACAO = ? WHERE CO_CBO = ?"),
                    {QStringLiteral("Fonoaudiologos"), QStringLiteral("002238")});
    IncluirOcupacoes(
        {{QStringLiteral("001115"), QStringLiteral("Gestores Publicos")},
         {QStringLiteral("002212"), QStringLiteral("Biomedicos")},
         {QStringLiteral("002239"), QStringLiteral("Terapeutas ocupacionais e afins")},
         {QStringLiteral("005135"), QStringLiteral("Trabalhadores auxiliares nos servicos de alimentacao")},
         {QStringLiteral("005136"), QStringLiteral("Churrasqueiros, pizzaiolos e sushimen")},
         {QStringLiteral("005143"),
          QStringLiteral("Trabalhadores nos servicos de manutencao de edificacoes")},
         {QStringLiteral("005153"),
          QStringLiteral("Trabalhadores de atencao, defesa e protecao a pessoas em situacao de risco")}});
    escopo.Confirmar();
}

void TAtualizacaoBase::Passo4() {
    // Follows the same pattern as Passo3: nothing is committed until the last insert has run.
    TEscopoTransacao escopo(m_Banco);
    GravarVersao(m_Atual->nova, m_Atual->data);
    IncluirOcupacoes({{QStringLiteral("002140"), QStringLiteral("Engenheiros ambientais e afins")},
                      {QStringLiteral("002222"), QStringLiteral("Engenheiros de alimentos e afins")},
                      {QStringLiteral("002526"),
                       QStringLiteral("Profissionais da administração dos serviços de segurança")},
                      {QStringLiteral("002711"), QStringLiteral("Chefes de cozinha e afins")}});
    escopo.Confirmar();
}

void TAtualizacaoBase::IdentificadorTexto() {
    constexpr int kVarchar = 37;
    const QStringList tabelas{QStringLiteral("SFGTBG21_EMPREGADO_HMLGO"), QStringLiteral("SFGTBG20_EMPRESA_HMLGO"),
                              QStringLiteral("SFGTBG19_RESPONSAVEL_HMLGO")};
    QStringList inteiras;
    // Each of the three tables is checked on its own. A table whose query answers no row is left
    // out, and so is a table whose type code equals kVarchar.
    for (const QString& tabela : tabelas) {
        const auto tipo = m_Banco.Query(
            QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                           "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = ? AND "
                           "R.RDB$FIELD_NAME = 'NU_IDENTIFICADOR_ARQUIVO'"),
            {tabela});
        if (!tipo->Vazio() && tipo->Valor(0).AsInteger() != kVarchar)
            inteiras << tabela;
    }
    // All five keys are dropped when at least one table is converted, including the keys of tables
    // already of text type, because every key spans NU_IDENTIFICADOR_ARQUIVO. They go in the same
    // dependency order as in Passo1.
    if (!inteiras.isEmpty()) {
        // A column of a key cannot change its type: the keys go while the types change.
        ExcluirRestricao(QStringLiteral("SFGTBG21_EMPREGADO_HMLGO"), QStringLiteral("FK_SFGTBG21_FK_SFGTBG_SFGTBG20"));
        ExcluirRestricao(QStringLiteral("SFGTBG21_EMPREGADO_HMLGO"), QStringLiteral("PK_SFGTBG21_EMPREGADO_HMLGO"));
        ExcluirRestricao(QStringLiteral("SFGTBG20_EMPRESA_HMLGO"), QStringLiteral("FK_SFGTBG20_FK_SFGTBG_SFGTBG19"));
        ExcluirRestricao(QStringLiteral("SFGTBG20_EMPRESA_HMLGO"), QStringLiteral("PK_SFGTBG20_EMPRESA_HMLGO"));
        ExcluirRestricao(QStringLiteral("SFGTBG19_RESPONSAVEL_HMLGO"), QStringLiteral("PK_SFGTBG19_RESPONSAVEL_HMLGO"));
        for (const QString& tabela : std::as_const(inteiras))
            m_Banco.Execute(
                QStringLiteral("ALTER TABLE %1 ALTER NU_IDENTIFICADOR_ARQUIVO TYPE VARCHAR(20)").arg(tabela));
    }
    // Made again when missing (also after a run interrupted once the types had changed).
    IncluirRestricao(QStringLiteral("PK_SFGTBG19_RESPONSAVEL_HMLGO"),
                     QStringLiteral("ALTER TABLE \"SFGTBG19_RESPONSAVEL_HMLGO\" ADD CONSTRAINT "
                                    "\"PK_SFGTBG19_RESPONSAVEL_HMLGO\" PRIMARY KEY (\"NU_IDENTIFICADOR_ARQUIVO\")"));
    // These five calls run on every start and do nothing when the key already exists. They run in
    // dependency order: SFGTBG19's key before SFGTBG20's foreign key, and SFGTBG20's key before
    // SFGTBG21's foreign key.
    IncluirRestricao(
        QStringLiteral("PK_SFGTBG20_EMPRESA_HMLGO"),
        QStringLiteral("ALTER TABLE \"SFGTBG20_EMPRESA_HMLGO\" ADD CONSTRAINT \"PK_SFGTBG20_EMPRESA_HMLGO\" "
                       "PRIMARY KEY (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\")"));
    IncluirRestricao(
        QStringLiteral("FK_SFGTBG20_FK_SFGTBG_SFGTBG19"),
        QStringLiteral(
            "ALTER TABLE \"SFGTBG20_EMPRESA_HMLGO\" ADD CONSTRAINT \"FK_SFGTBG20_FK_SFGTBG_SFGTBG19\" "
            "FOREIGN KEY (\"NU_IDENTIFICADOR_ARQUIVO\") REFERENCES \"SFGTBG19_RESPONSAVEL_HMLGO\" "
            "(\"NU_IDENTIFICADOR_ARQUIVO\") ON UPDATE CASCADE ON DELETE CASCADE"));
    IncluirRestricao(
        QStringLiteral("PK_SFGTBG21_EMPREGADO_HMLGO"),
        QStringLiteral("ALTER TABLE \"SFGTBG21_EMPREGADO_HMLGO\" ADD CONSTRAINT \"PK_SFGTBG21_EMPREGADO_HMLGO\" "
                       "PRIMARY KEY (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\", "
                       "\"NU_LINHA_ARQUIVO_EMPREGADO\")"));
    IncluirRestricao(
        QStringLiteral("FK_SFGTBG21_FK_SFGTBG_SFGTBG20"),
        QStringLiteral(
            "ALTER TABLE \"SFGTBG21_EMPREGADO_HMLGO\" ADD CONSTRAINT \"FK_SFGTBG21_FK_SFGTBG_SFGTBG20\" "
            "FOREIGN KEY (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\") REFERENCES "
            "\"SFGTBG20_EMPRESA_HMLGO\" (\"NU_IDENTIFICADOR_ARQUIVO\", \"NU_LINHA_ARQUIVO_EMPRESA\") "
            "ON UPDATE CASCADE ON DELETE CASCADE"));
}
