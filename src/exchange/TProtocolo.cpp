/*
 * Database access for a sent file's protocol row and the rows copied from that file: lines,
 * companies and workers. The key is the protocol number and send time. Chave() turns it into two
 * parameters in the order kCondicaoChave expects, and every child statement filters on it. Inserts
 * are built with TColunas, which leaves out unknown values so that the columns keep their database
 * defaults. Alterar instead writes NULL for blanks. Each database call is wrapped so that an
 * EBancoDados becomes error code 0144 and a false or nullptr result. Excluir and the Consultar
 * inside Carregar are the exceptions, as written.
 */
#include "TProtocolo.h"

#include "EBancoDados.h"
#include "TArquivoControle.h"
#include "TConsultasSistema.h"
#include "TDecimal.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// LEFT JOIN keeps a protocol whose NU_ARQUIVO has no row in the type table, which then loads with
// an empty description.
const QString kSelect = QStringLiteral(
    "SELECT P.CO_PROTOCOLO, P.DT_ENVIO_PROTOCOLO, P.NU_ARQUIVO, T.DE_ARQUIVO, P.NU_IDENTIFICADOR_ARQUIVO, "
    "P.CO_CERTIFICADO_DIGITAL, P.DT_RETORNO_PROTOCOLO, P.IC_ARQUIVO_VALIDO FROM SFGTBG13_PROTOCOLO P "
    "LEFT JOIN SFGTBT12_TIPO_ARQUIVO T ON T.NU_ARQUIVO = P.NU_ARQUIVO");

// Unqualified columns, for statements on a single table; against kSelect's join the callers write
// their own "P."-prefixed condition instead.
const QString kCondicaoChave = QStringLiteral("CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ?");

// The columns of an insert and their values; a column whose value is not known is left out.
class TColunas {
public:
    // Adds the column unconditionally. Names and values are appended together, so the Nth "?"
    // always binds the Nth value.
    void Sempre(const char* coluna, const TValor& valor) {
        m_Nomes << QLatin1String(coluna);
        m_Valores.push_back(valor);
    }
    // A blank text is omitted, but a non-blank one is stored as given, surrounding spaces
    // included.
    void Texto(const char* coluna, const QString& valor) {
        if (!valor.trimmed().isEmpty())
            Sempre(coluna, valor);
    }
    // An amount that comes to zero cents is omitted, so a zero total leaves the column at its
    // default.
    void Valor(const char* coluna, double valor) {
        if (TDecimal::Centavos(valor) != 0)
            Sempre(coluna, valor);
    }
    // Only a valid date after day 0 is written, and it is stored as a date-only value.
    void Data(const char* coluna, TDateTime valor) {
        if (TDataHora::EhData(valor) && valor > 0)
            Sempre(coluna, TValor::Data(valor));
    }

    // One placeholder per column: columns A and B give "INSERT INTO T (A, B) VALUES (?, ?)".
    QString Insert(const QString& tabela) const {
        QStringList marcas;
        for (qsizetype i = 0; i < m_Nomes.size(); ++i)
            marcas << QStringLiteral("?");
        return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
               m_Nomes.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    // "A = ?, B = ?" in insertion order, so Valores() binds first; callers append the WHERE
    // parameters after it.
    QString Atribuicoes() const {
        QStringList partes;
        for (const QString& nome : m_Nomes)
            partes << nome + QStringLiteral(" = ?");
        return partes.join(QStringLiteral(", "));
    }
    bool Vazia() const { return m_Nomes.isEmpty(); }
    const TParametros& Valores() const { return m_Valores; }

private:
    QStringList m_Nomes;
    TParametros m_Valores;
};

// A blank text becomes SQL NULL, so Alterar can clear a column rather than keep an empty string.
TValor TextoOuNulo(const QString& texto) {
    return texto.trimmed().isEmpty() ? TValor::Nulo() : TValor(texto);
}

} // namespace

TProtocolo::TProtocolo(TDBUtils* banco) : TNegocio(banco) {
    DefinirTextoSelect(kSelect);
}

TProtocolo::~TProtocolo() = default;

// Same defaults as the member initializers: identifier "1", valid "S".
void TProtocolo::Limpar() {
    m_Protocolo.clear();
    m_DataEnvio = NullDate;
    m_TipoArquivo = 0;
    m_DescricaoArquivo.clear();
    m_IdentificadorArquivo = QStringLiteral("1");
    m_Certificado.clear();
    m_DataRetorno = NullDate;
    m_ArquivoValido = QStringLiteral("S");
}

void TProtocolo::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    // Trimmed after loading, and Chave() later sends these trimmed texts back as parameters.
    m_Protocolo = Campo(QStringLiteral("CO_PROTOCOLO")).AsString().trimmed();
    m_DataEnvio = Campo(QStringLiteral("DT_ENVIO_PROTOCOLO")).AsDateTime();
    m_TipoArquivo = Campo(QStringLiteral("NU_ARQUIVO")).AsInteger();
    m_DescricaoArquivo = Campo(QStringLiteral("DE_ARQUIVO")).AsString();
    m_IdentificadorArquivo = Campo(QStringLiteral("NU_IDENTIFICADOR_ARQUIVO")).AsString().trimmed();
    // A blank stored identifier falls back to "1", the same default Limpar uses.
    if (m_IdentificadorArquivo.isEmpty())
        m_IdentificadorArquivo = QStringLiteral("1");
    m_Certificado = Campo(QStringLiteral("CO_CERTIFICADO_DIGITAL")).AsString();
    m_DataRetorno = Campo(QStringLiteral("DT_RETORNO_PROTOCOLO")).AsDateTime();
    m_ArquivoValido = Campo(QStringLiteral("IC_ARQUIVO_VALIDO")).AsString().trimmed();
}

// Number then send time, matching the two "?" of kCondicaoChave.
TParametros TProtocolo::Chave() const {
    return {m_Protocolo, TValor::DataHora(m_DataEnvio)};
}

// Only EBancoDados is caught; it sets 0144 and returns false, and any other exception still
// propagates.
bool TProtocolo::Executar(const QString& sql, const TParametros& parametros) {
    try {
        Banco().Execute(sql, parametros);
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

std::unique_ptr<TResultado> TProtocolo::Ler(const QString& sql, const TParametros& parametros) {
    try {
        return Banco().Query(sql, parametros);
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return nullptr;
    }
}

// The result is positioned on its first row when it has one; an empty result returns false without
// an error code, which tells "not found" apart from a failure.
bool TProtocolo::Carregar(const QString& condicao, const TParametros& parametros, const QString& ordem) {
    try {
        Consultar(TextoSelect() + QStringLiteral(" WHERE ") + condicao +
                      (ordem.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ordem),
                  parametros);
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    if (Resultado().Vazio())
        return false;
    Primeiro();
    return true;
}

bool TProtocolo::Incluir() {
    // A kind of 0 with a description is looked up by that description. A failed lookup aborts the
    // insert; no match leaves the kind at 0, and NU_ARQUIVO is then omitted.
    if (m_TipoArquivo == 0 && !m_DescricaoArquivo.isEmpty()) {
        const auto tipo =
            Ler(QStringLiteral("SELECT NU_ARQUIVO FROM SFGTBT12_TIPO_ARQUIVO WHERE DE_ARQUIVO = ?"),
                {m_DescricaoArquivo});
        if (!tipo)
            return false;
        if (!tipo->Vazio())
            m_TipoArquivo = tipo->Valor(0).AsInteger();
    }
    // Every new protocol is inserted as valid, overriding whatever m_ArquivoValido held.
    m_ArquivoValido = QStringLiteral("S");
    TColunas colunas;
    colunas.Sempre("CO_PROTOCOLO", m_Protocolo);
    colunas.Sempre("DT_ENVIO_PROTOCOLO", TValor::DataHora(m_DataEnvio));
    colunas.Sempre("IC_ARQUIVO_VALIDO", m_ArquivoValido);
    colunas.Texto("NU_IDENTIFICADOR_ARQUIVO", m_IdentificadorArquivo);
    colunas.Texto("CO_CERTIFICADO_DIGITAL", m_Certificado);
    if (m_TipoArquivo != 0)
        colunas.Sempre("NU_ARQUIVO", m_TipoArquivo);
    if (TDataHora::EhData(m_DataRetorno) && m_DataRetorno > 0)
        colunas.Sempre("DT_RETORNO_PROTOCOLO", TValor::DataHora(m_DataRetorno));
    return Executar(colunas.Insert(QStringLiteral("SFGTBG13_PROTOCOLO")), colunas.Valores());
}

// Parameter order follows the SET list, then the two key values for the WHERE.
bool TProtocolo::Alterar() {
    TParametros parametros{
        TextoOuNulo(m_IdentificadorArquivo), m_TipoArquivo != 0 ? TValor(m_TipoArquivo) : TValor::Nulo(),
        TValor::DataHora(m_DataRetorno), TextoOuNulo(m_ArquivoValido), TextoOuNulo(m_Certificado)};
    const TParametros chave = Chave();
    parametros.insert(parametros.end(), chave.begin(), chave.end());
    return Executar(
        QStringLiteral("UPDATE SFGTBG13_PROTOCOLO SET NU_IDENTIFICADOR_ARQUIVO = ?, NU_ARQUIVO = ?, "
                       "DT_RETORNO_PROTOCOLO = ?, IC_ARQUIVO_VALIDO = ?, "
                       "CO_CERTIFICADO_DIGITAL = ? WHERE ") +
            kCondicaoChave,
        parametros);
}

// Not wrapped: a database failure reaches the caller, and otherwise the result is always true.
bool TProtocolo::Excluir() {
    Banco().Execute(QStringLiteral("DELETE FROM SFGTBG13_PROTOCOLO WHERE ") + kCondicaoChave, Chave());
    return true;
}

// All provisional rows share this one key, so only one can exist until it is confirmed.
bool TProtocolo::IncluirProvisorio() {
    m_Protocolo = QLatin1String(kProtocoloProvisorio);
    m_IdentificadorArquivo = QLatin1String(kProtocoloProvisorio);
    m_DataEnvio = kDataProvisoria;
    return Incluir();
}

// SET values first, then the provisional key for the WHERE.
bool TProtocolo::ConfirmarProtocolo() {
    const TParametros provisorio{TValor(kProtocoloProvisorio), TValor::DataHora(kDataProvisoria)};
    TParametros parametros{m_Protocolo, TextoOuNulo(m_IdentificadorArquivo), TValor::DataHora(m_DataEnvio)};
    parametros.insert(parametros.end(), provisorio.begin(), provisorio.end());
    if (!Executar(
            QStringLiteral("UPDATE SFGTBG13_PROTOCOLO SET CO_PROTOCOLO = ?, NU_IDENTIFICADOR_ARQUIVO = ?, "
                           "DT_ENVIO_PROTOCOLO = ? WHERE ") +
                kCondicaoChave,
            parametros))
        return false;
    // Success needs both counts: 0 rows still under "XX"/provisional date and exactly 1 under the
    // new key. A duplicate or missing row, or a failed count, yields false.
    const QString contagem =
        QStringLiteral("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE ") + kCondicaoChave;
    const auto restantes = Ler(contagem, provisorio);
    const auto confirmados = Ler(contagem, Chave());
    return restantes && confirmados && restantes->Valor(0).AsInt64() == 0 &&
           confirmados->Valor(0).AsInt64() == 1;
}

// Key, then line number and text, in the column order of the statement.
bool TProtocolo::IncluirLinha(int numero, const QString& linha) {
    TParametros parametros = Chave();
    parametros.insert(parametros.end(), {numero, linha});
    return Executar(QStringLiteral("INSERT INTO SFGTBG14_OCORRENCIA_GUIA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, "
                                   "NU_LINHA, DE_LINHA_ARQUIVO) VALUES (?, ?, ?, ?)"),
                    parametros);
}

bool TProtocolo::IncluirEnvioEmpresa(const TEnvioEmpresa& empresa) {
    TColunas colunas;
    colunas.Sempre("CO_PROTOCOLO", m_Protocolo);
    colunas.Sempre("DT_ENVIO_PROTOCOLO", TValor::DataHora(m_DataEnvio));
    // Registration type, registration number and company number are always written, even when
    // zero.
    colunas.Sempre("NU_TIPO_INSCRICAO_ENVIO", empresa.tipoInscricao);
    colunas.Sempre("NU_INSCRICAO_ENVIO", empresa.inscricao);
    colunas.Sempre("NU_ENVIO_EMPRESA", empresa.numero);
    colunas.Texto("NO_RAZAO_SOCIAL", empresa.razaoSocial);
    colunas.Valor("VR_TOTAL_RECOLHIDO", empresa.totalRecolhido);
    colunas.Texto("CO_BARRAS_ENVIO_EMPRESA", empresa.codigoBarras);
    colunas.Data("DT_RECOLHIMENTO_ENVIO_EMPRESA", empresa.dataRecolhimento);
    return Executar(colunas.Insert(QStringLiteral("SFGTBG15_ENVIO_EMPRESA")), colunas.Valores());
}

// Only the descriptive columns are rewritten; the key and the registration never change.
bool TProtocolo::AlterarEnvioEmpresa(const TEnvioEmpresa& empresa) {
    TColunas colunas;
    colunas.Texto("NO_RAZAO_SOCIAL", empresa.razaoSocial);
    colunas.Valor("VR_TOTAL_RECOLHIDO", empresa.totalRecolhido);
    colunas.Texto("CO_BARRAS_ENVIO_EMPRESA", empresa.codigoBarras);
    colunas.Data("DT_RECOLHIMENTO_ENVIO_EMPRESA", empresa.dataRecolhimento);
    // Nothing known to write: returns true without touching the database.
    if (colunas.Vazia())
        return true;
    TParametros parametros = colunas.Valores();
    const TParametros chave = Chave();
    parametros.insert(parametros.end(), chave.begin(), chave.end());
    // The WHERE parameters come after the SET values: key first, then registration type and
    // number.
    parametros.insert(parametros.end(), {empresa.tipoInscricao, empresa.inscricao});
    return Executar(QStringLiteral("UPDATE SFGTBG15_ENVIO_EMPRESA SET ") + colunas.Atribuicoes() +
                        QStringLiteral(" WHERE ") + kCondicaoChave +
                        QStringLiteral(" AND NU_TIPO_INSCRICAO_ENVIO = ? AND NU_INSCRICAO_ENVIO = ?"),
                    parametros);
}

bool TProtocolo::IncluirEnvioEmpregado(const TEnvioEmpregado& empregado) {
    TColunas colunas;
    colunas.Sempre("CO_PROTOCOLO", m_Protocolo);
    colunas.Sempre("DT_ENVIO_PROTOCOLO", TValor::DataHora(m_DataEnvio));
    colunas.Sempre("NU_TIPO_INSCRICAO_ENVIO", empregado.tipoInscricao);
    colunas.Sempre("NU_INSCRICAO_ENVIO", empregado.inscricao);
    colunas.Sempre("NU_PIS_ENVIO", empregado.pis);
    colunas.Sempre("NU_CATEGORIA_ENVIO", empregado.categoria);
    // Admission date is always written, as a date, unlike the optional movement date.
    colunas.Sempre("DT_ADMISSAO_ENVIO", TValor::Data(empregado.admissao));
    // Every worker row is tied to company number 1, whatever the company's own number is.
    colunas.Sempre("NU_ENVIO_EMPRESA", 1);
    colunas.Texto("NO_EMPREGADO", empregado.nome);
    colunas.Valor("VR_TOTAL_RECOLHIDO", empregado.totalRecolhido);
    colunas.Texto("CO_MOVIMENTACAO", empregado.codigoMovimentacao);
    colunas.Data("DT_MOVIMENTACAO", empregado.dataMovimentacao);
    return Executar(colunas.Insert(QStringLiteral("SFGTBG16_ENVIO_EMPREGADO")), colunas.Valores());
}

bool TProtocolo::TotalizarEnvioEmpresas() {
    const auto empregados =
        Ler(QStringLiteral("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO WHERE ") + kCondicaoChave, Chave());
    // Returns false when the count fails or finds no worker; company totals are then left as they
    // were.
    if (!empregados || empregados->Valor(0).AsInt64() == 0)
        return false;
    // COALESCE makes a company with no matching worker total 0 instead of NULL.
    return Executar(
        QStringLiteral("UPDATE SFGTBG15_ENVIO_EMPRESA E SET VR_TOTAL_RECOLHIDO = "
                       "(SELECT COALESCE(SUM(W.VR_TOTAL_RECOLHIDO), 0) FROM SFGTBG16_ENVIO_EMPREGADO W "
                       "WHERE W.CO_PROTOCOLO = E.CO_PROTOCOLO AND W.DT_ENVIO_PROTOCOLO = "
                       "E.DT_ENVIO_PROTOCOLO AND W.NU_TIPO_INSCRICAO_ENVIO = E.NU_TIPO_INSCRICAO_ENVIO "
                       "AND W.NU_INSCRICAO_ENVIO = E.NU_INSCRICAO_ENVIO) "
                       "WHERE E.CO_PROTOCOLO = ? AND E.DT_ENVIO_PROTOCOLO = ?"),
        Chave());
}

bool TProtocolo::ListarPorTipos(const QList<int>& tipos) {
    if (tipos.isEmpty())
        return false;
    // One placeholder per kind: {3, 9} gives "P.NU_ARQUIVO IN (?, ?)".
    QStringList marcas;
    TParametros parametros;
    for (const int tipo : tipos) {
        marcas << QStringLiteral("?");
        parametros.emplace_back(tipo);
    }
    return Carregar(QStringLiteral("P.NU_ARQUIVO IN (") + marcas.join(QStringLiteral(", ")) +
                        QStringLiteral(")"),
                    parametros, QStringLiteral("T.DE_ARQUIVO, P.DT_ENVIO_PROTOCOLO"));
}

// When several rows share the identifier, the earliest send time is the one loaded.
bool TProtocolo::ConsultarPorIdentificador(const QString& identificador) {
    return Carregar(QStringLiteral("P.NU_IDENTIFICADOR_ARQUIVO = ?"), {identificador},
                    QStringLiteral("P.DT_ENVIO_PROTOCOLO"));
}

bool TProtocolo::ConsultarPorProtocolo(const QString& protocolo) {
    return Carregar(QStringLiteral("P.CO_PROTOCOLO = ?"), {protocolo},
                    QStringLiteral("P.DT_ENVIO_PROTOCOLO"));
}

bool TProtocolo::RegistrarRetorno(const QString& valido, TDateTime dataRetorno) {
    // The lookup uses the identifier now held and then overwrites every field with the stored row,
    // so the fields set before the call are lost except the identifier itself.
    if (!ConsultarPorIdentificador(m_IdentificadorArquivo))
        return false;
    m_ArquivoValido = valido;
    // A missing or non-positive date is replaced by the server's date and time at the moment of
    // the call.
    if (TDataHora::EhData(dataRetorno) && dataRetorno > 0) {
        m_DataRetorno = dataRetorno;
    } else {
        try {
            m_DataRetorno = TConsultasSistema(Banco()).DataHoraServidor(true);
        } catch (const EBancoDados&) {
            DefinirCodigoErro(QStringLiteral("0144"));
            return false;
        }
    }
    return Alterar();
}

bool TProtocolo::ConfirmarPorCodigoBarras(const QString& codigoBarras) {
    // FIRST 1 with no ORDER BY: when several companies share the bar code, any one of their
    // protocols may be chosen.
    const auto empresa = Ler(QStringLiteral("SELECT FIRST 1 CO_PROTOCOLO, DT_ENVIO_PROTOCOLO FROM "
                                            "SFGTBG15_ENVIO_EMPRESA WHERE CO_BARRAS_ENVIO_EMPRESA = ?"),
                             {codigoBarras});
    if (!empresa)
        return false;
    // An unknown bar code is not an error: nothing changes and the result is true.
    if (empresa->Vazio())
        return true;
    if (!Carregar(QStringLiteral("P.CO_PROTOCOLO = ? AND P.DT_ENVIO_PROTOCOLO = ?"),
                  {empresa->Valor(0), empresa->Valor(1)}))
        return false;
    try {
        m_DataRetorno = TConsultasSistema(Banco()).DataHoraServidor(true);
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    m_ArquivoValido = QStringLiteral("S");
    return Alterar();
}

bool TProtocolo::GravarDataProcessamento(const QString& codigoBarras, TDateTime data) {
    // Touches every company row with the bar code, across all protocols.
    return Executar(QStringLiteral("UPDATE SFGTBG15_ENVIO_EMPRESA SET DT_PROCESSAMENTO = ? "
                                   "WHERE CO_BARRAS_ENVIO_EMPRESA = ?"),
                    {TValor::Data(data), codigoBarras});
}

std::unique_ptr<TResultado> TProtocolo::EmpresasDoEnvio() {
    return Ler(
        QStringLiteral("SELECT CO_BARRAS_ENVIO_EMPRESA, NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, "
                       "CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, DT_RECOLHIMENTO_ENVIO_EMPRESA, NU_ENVIO_EMPRESA, "
                       "NO_RAZAO_SOCIAL, VR_TOTAL_RECOLHIDO, DT_PROCESSAMENTO FROM SFGTBG15_ENVIO_EMPRESA "
                       "WHERE ") +
            kCondicaoChave +
            QStringLiteral(" ORDER BY NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA"),
        Chave());
}

std::unique_ptr<TResultado> TProtocolo::EmpregadosDoEnvio(int tipoInscricao, qint64 inscricao) {
    TParametros parametros = Chave();
    parametros.insert(parametros.end(), {tipoInscricao, inscricao});
    // DISTINCT collapses rows that repeat every selected column.
    return Ler(
        QStringLiteral("SELECT DISTINCT NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, NU_PIS_ENVIO, "
                       "NU_CATEGORIA_ENVIO, DT_ADMISSAO_ENVIO, NU_ENVIO_EMPRESA, NO_EMPREGADO, "
                       "VR_TOTAL_RECOLHIDO, CO_MOVIMENTACAO, DT_MOVIMENTACAO FROM SFGTBG16_ENVIO_EMPREGADO "
                       "WHERE ") +
            kCondicaoChave +
            QStringLiteral(" AND NU_TIPO_INSCRICAO_ENVIO = ? AND NU_INSCRICAO_ENVIO = ? "
                           "ORDER BY NU_PIS_ENVIO, NU_CATEGORIA_ENVIO, DT_ADMISSAO_ENVIO"),
        parametros);
}

bool TProtocolo::GravarArquivoControle() {
    const QFileInfo arquivo(m_NomeArquivo);
    if (m_NomeArquivo.isEmpty() || !arquivo.isFile())
        return false;
    // Local last-modified time; seconds are dropped, since only day, month, year, hour and minute
    // reach NumeroControle.
    const QDateTime alteracao = arquivo.lastModified().toLocalTime();
    const QDate dia = alteracao.date();
    const QTime hora = alteracao.time();
    const std::string numero =
        TArquivoControle::NumeroControle(dia.day(), dia.month(), dia.year(), hora.hour(), hora.minute());
    // Truncate makes each call replace any earlier companion rather than append to it.
    QFile controle(ArquivoControle(m_NomeArquivo));
    if (!controle.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray linha = QByteArray::fromStdString(numero) + "\r\n";
    // True only if every byte, including the CRLF, was written and the flush succeeded.
    return controle.write(linha) == linha.size() && controle.flush();
}

// Keeps everything before the last dot: "/saida/ARQ.01.VSK" becomes "/saida/ARQ.01.VS1", and a
// bare "ARQ.VSK" becomes "./ARQ.VS1".
QString TProtocolo::ArquivoControle(const QString& arquivo) {
    const QFileInfo info(arquivo);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".VS1");
}
