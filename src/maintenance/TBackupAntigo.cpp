/*
 * Restores an archive of the old release into the current tables. Restaurar checks the folder,
 * empties the old release's tables in reverse list order and then fills them in list order, one
 * RestaurarTabela call per table, all inside one transaction scope that is confirmed only when
 * every table has loaded. RestaurarTabela turns the header line into current column names (renamed
 * by NomeAtual) and splits each row with Valores. It rebuilds the row as INSERT text only so
 * TInsercaoBackup can check its literals, converts each literal by column type (day numbers go
 * through DiaParaValor) and inserts the row with bound parameters. Each refusal is thrown as
 * EBackup and becomes code 0104 with its text.
 */
#include "TBackupAntigo.h"

#include "EBackup.h"
#include "EBancoDados.h"
#include "TBackup.h"
#include "TDBUtils.h"
#include "TEscopoTransacao.h"
#include "TEstruturaTabela.h"
#include "TInsercaoBackup.h"
#include "TLiteralBackup.h"
#include "TProgressoTarefa.h"
#include "TTabelasBackup.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <cmath>

namespace {
// Prefix of the refusal texts for an unreadable file, an unknown header column and each rejected
// row.
const QString kArquivoInvalido = QStringLiteral("Arquivo de Backup inválido.");
// The inconsistency table: NomeAtual renames some of its old columns, and when its file lacks
// NU_INCONSISTENCIA each row gets a number from the generator.
const QString kInconsistencias = QStringLiteral("SFGTBG18_INCONSISTENCIA_ARQUIVO");

// A day number of the old files (day 0 = 30/12/1899, the time as the fraction) as the value
// of a date or time-stamp column; nothing when the text is not a number.
std::optional<TValor> DiaParaValor(const QString& texto, TColunaBackup::Tipo tipo) {
    bool numero = false;
    QString normalizado = texto;
    const double dia = normalizado.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    // Refused: text that is not a number, an infinite or NaN result, and any value beyond
    // 3,000,000 days in either direction.
    if (!numero || !std::isfinite(dia) || std::abs(dia) > 3000000)
        return std::nullopt;
    // Rounded to hundredths of a day before splitting, so 36526.127 becomes 36526.13 and the time
    // part moves in steps of a hundredth of a day.
    const double arredondado = std::round(dia * 100.0) / 100.0;
    // The whole days counted from the origin give the date: for 36526.13 the date is 36526 days
    // after it.
    const QDate data = TDataHora::Origem().addDays(static_cast<qint64>(std::floor(arredondado)));
    // A date column keeps only the date. A time-stamp whose original text is shorter than six
    // characters, such as "36526", gets the date with no fraction added.
    if (tipo == TColunaBackup::Tipo::Data || texto.size() < 6)
        return tipo == TColunaBackup::Tipo::Data ? TValor::Data(data)
                                                 : TValor::DataHora(TDataHora::DeData(data));
    // Otherwise the rounded fraction (0.5 for 36526.5) is added to the date's time-stamp.
    return TValor::DataHora(TDataHora::DeData(data) + (arredondado - std::floor(arredondado)));
}
} // namespace

TBackupAntigo::TBackupAntigo(TDBUtils& banco, TProgressoTarefa* progresso)
    : m_Banco(banco), m_Progresso(progresso) {}

QString TBackupAntigo::NomeAtual(const QString& tabela, const QString& coluna) {
    // Per table, the old column names mapped to the current ones. Lookups are case-sensitive,
    // which is why RestaurarTabela upper-cases the header names first.
    static const QHash<QString, QHash<QString, QString>> renomeadas{
        {QStringLiteral("SFGTBG04_VINCULO_EMPREGATICIO"),
         {{QStringLiteral("DT_INCO_AVISO_PRVO"), QStringLiteral("DT_INICIO_AVISO_PRVO")}}},
        {QStringLiteral("SFGTBG06_INFORMACAO_RESCISAO"),
         {{QStringLiteral("VR_REMUNERACAO_ANTERIOR_RESCISAO"),
           QStringLiteral("VR_REMUNERACAO_ANTERIOR_RSCSO")},
          {QStringLiteral("VR_MULTA_CNTRO_ANTERIOR_RESCISAO"),
           QStringLiteral("VR_MULTA_CNTRO_ANTERIOR_RSCSO")}}},
        {QStringLiteral("SFGTBG09_GUIA_INDIVIDUAL"),
         {{QStringLiteral("VR_REMUNERACAO_ANTERIOR_RESCISAO"),
           QStringLiteral("VR_REMUNERACAO_ANTERIOR_RSCSO")},
          {QStringLiteral("VR_MULTA_CNTRO_ANTERIOR_RESCISAO"),
           QStringLiteral("VR_MULTA_CNTRO_ANTERIOR_RSCSO")}}},
        {kInconsistencias,
         {{QStringLiteral("CO_TIPO_INSCRICAO_RSPNL_INCONSISTENCIA"),
           QStringLiteral("NU_TIPO_INSCRICAO_RSPNL_INCNA")},
          {QStringLiteral("CO_INSCRICAO_RSPNL_INCONSISTENCIA"), QStringLiteral("NU_INSCRICAO_RSPNL_INCNA")},
          {QStringLiteral("NO_RAZAO_SOCIAL_RSPNL_INCONSISTENCIA"),
           QStringLiteral("NO_RAZAO_SOCIAL_RSPNL_INCNA")},
          {QStringLiteral("CO_TIPO_INSCRICAO_EMPRESA_INCONSISTENCIA"),
           QStringLiteral("NU_TIPO_INSCRICAO_EMPRESA")},
          {QStringLiteral("CO_INSCRICAO_INCONSISTENCIA"), QStringLiteral("NU_INSCRICAO_EMPRESA")}}},
        {QStringLiteral("SFGTBT16_INDICE_GUIA_RESCISORIA"),
         {{QStringLiteral("DT_RECOLHIMENTO_INDICE_RESCISORIA"),
           QStringLiteral("DT_RCLTO_INDICE_RESCISORIA")}}},
        {QStringLiteral("SFGTBT17_INDICE_SIMPLIFICADO"),
         {{QStringLiteral("IN_SIMPLIFICADO_1_OPCAO_ATE_0971"), QStringLiteral("IN_SMPLO_1_OPCAO_ATE_0971")},
          {QStringLiteral("IN_SIMPLIFICADO_2_OPCAO_ATE_0971"), QStringLiteral("IN_SMPLO_2_OPCAO_ATE_0971")},
          {QStringLiteral("IN_SIMPLIFICADO_1_OPCAO_MAIOR_0971"),
           QStringLiteral("IN_SMPLO_1_OPCAO_MAIOR_0971")},
          {QStringLiteral("IN_SIMPLIFICADO_2_OPCAO_MAIOR_0971"),
           QStringLiteral("IN_SMPLO_2_OPCAO_MAIOR_0971")}}},
    };
    // A table that is not listed gives an empty inner hash, and a column that is not listed gives
    // the default, so both return the name unchanged. NomeAtual("SFGTBG04_VINCULO_EMPREGATICIO",
    // "DT_INCO_AVISO_PRVO") gives "DT_INICIO_AVISO_PRVO"; any other column of that table comes
    // back as given.
    return renomeadas.value(tabela).value(coluna, coluna);
}

std::optional<QStringList> TBackupAntigo::Valores(const QString& linha) {
    QStringList valores;
    QString atual;
    bool texto = false;
    // The apostrophes stay in the values, so a text keeps its quotes for TInsercaoBackup to read:
    // "1,'a,b',,'O''Brien'" gives 1, 'a,b', NULL and 'O''Brien'.
    for (const QChar c : linha) {
        if (c == u'\'')
            texto = !texto; // a doubled apostrophe closes and opens again: the text stays whole
        if (c == u',' && !texto) {
            valores << atual.trimmed();
            atual.clear();
            continue;
        }
        atual += c;
    }
    // An odd number of apostrophes leaves a text open, and the whole line then gives nothing
    // instead of being split at the wrong commas.
    if (texto)
        return std::nullopt;
    // The last value is pushed after the loop, so a line ending in a comma gets a trailing NULL
    // and an empty line gives one NULL.
    valores << atual.trimmed();
    // A value counts as empty after trimming, so blanks between commas also become NULL; a quoted
    // empty text '' is not empty and stays a text.
    for (QString& valor : valores)
        if (valor.isEmpty())
            valor = QStringLiteral("NULL");
    return valores;
}

bool TBackupAntigo::Restaurar(const QString& pasta) {
    // Cleared first so a successful call leaves no message from an earlier failure.
    m_CodigoErro.clear();
    m_TextoErro.clear();
    // Every failure of this restore carries the code 0104.
    const auto falhar = [this](const QString& texto) {
        m_CodigoErro = QStringLiteral("0104");
        m_TextoErro = texto;
        return false;
    };
    if (!QDir(pasta).exists())
        return falhar(QStringLiteral("Diretório não exite."));
    // The completeness check uses the old release's table list.
    if (!TBackup::ArquivosCompletos(pasta, true))
        return falhar(kArquivoInvalido);
    try {
        // An exception from any table leaves this block before Confirmar, so none of the deletes
        // and inserts made so far is confirmed.
        TEscopoTransacao escopo(m_Banco);
        const QStringList tabelas = TTabelasBackup::Antigas();
        // All tables are emptied before any is filled, so a table whose file is empty ends up
        // empty.
        for (auto tabela = tabelas.crbegin(); tabela != tabelas.crend(); ++tabela)
            m_Banco.Execute(QStringLiteral("DELETE FROM ") + *tabela);
        for (const QString& tabela : tabelas)
            RestaurarTabela(pasta, tabela);
        escopo.Confirmar();
        return true;
    } catch (const EBackup& falha) {
        return falhar(falha.Texto());
    } catch (const EBancoDados& falha) {
        return falhar(QString::fromStdString(falha.what()));
    }
}

void TBackupAntigo::RestaurarTabela(const QString& pasta, const QString& tabela) {
    const QString arquivo = TTabelasBackup::Arquivo(tabela);
    QFile entrada(QDir(pasta).filePath(arquivo));
    // A file that cannot be opened, even after the completeness check, refuses the whole restore.
    if (!entrada.open(QIODevice::ReadOnly))
        throw EBackup(QStringLiteral("0104"), kArquivoInvalido);
    // The old release wrote its files in the Windows code page.
    QStringDecoder decodificador("windows-1252");
    // Strips every trailing CR and LF, so lines ending in CR LF read the same as lines ending in
    // LF.
    const auto lerLinha = [&]() {
        QByteArray bytes = entrada.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        return QString(decodificador.decode(bytes));
    };
    // An empty file has no header to read; its table stays as Restaurar left it, emptied.
    if (entrada.atEnd())
        return;
    // Only the columns the backup carries are listed, so a header naming a large-object, array or
    // computed column is refused as unknown.
    QHash<QString, TColunaBackup> daTabela;
    for (const TColunaBackup& coluna : TEstruturaTabela::Copiaveis(m_Banco, tabela))
        daTabela.insert(coluna.nome, coluna);
    QStringList colunas;
    // Header names lose their apostrophes and blanks and are upper-cased before renaming, so
    // 'dt_inco_aviso_prvo' in the file of SFGTBG04_VINCULO_EMPREGATICIO becomes
    // DT_INICIO_AVISO_PRVO.
    for (QString nome : lerLinha().split(QLatin1Char(','))) {
        nome = NomeAtual(tabela, nome.remove(QLatin1Char('\'')).trimmed().toUpper());
        // A repeated name is refused too, including an old name and a current name that map to the
        // same column.
        if (!daTabela.contains(nome) || colunas.contains(nome))
            throw EBackup(
                QStringLiteral("0104"),
                QStringLiteral("%1 (%2): coluna %3 desconhecida").arg(kArquivoInvalido, arquivo, nome));
        colunas << nome;
    }
    // An inconsistency file written without numbers gets one generator value per row, placed first
    // in both the column list and the parameters.
    const bool numerar = tabela == kInconsistencias && !colunas.contains(QStringLiteral("NU_INCONSISTENCIA"));
    QStringList nomes = colunas;
    if (numerar)
        nomes.prepend(QStringLiteral("NU_INCONSISTENCIA"));
    QStringList marcadores;
    for (int i = 0; i < nomes.size(); ++i)
        marcadores << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                        nomes.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marcadores.join(QStringLiteral(", ")) + QStringLiteral(")");
    // Starts at 1 for the header and also counts blank lines, so the number in a refusal is the
    // line of the file.
    qint64 numeroLinha = 1;
    while (!entrada.atEnd()) {
        const QString linha = lerLinha();
        ++numeroLinha;
        // Blank lines are skipped instead of being read as a single NULL value.
        if (linha.trimmed().isEmpty())
            continue;
        const auto recusar = [&](const QString& motivo) {
            return EBackup(QStringLiteral("0104"), QStringLiteral("%1 (%2, linha %3): %4")
                                                       .arg(kArquivoInvalido, arquivo)
                                                       .arg(numeroLinha)
                                                       .arg(motivo));
        };
        const auto valores = Valores(linha);
        // An unclosed text and a wrong value count get the same message. A row with one value too
        // many or too few is refused, never shifted onto the wrong columns.
        if (!valores || valores->size() != colunas.size())
            throw recusar(QStringLiteral("quantidade de valores diferente da de colunas"));
        // This text only lets TInsercaoBackup check the literal form of each value. It is never
        // run; the prepared sql with bound parameters is.
        const auto insercao =
            TInsercaoBackup::Interpretar(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                                         colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                         valores->join(QStringLiteral(", ")) + QStringLiteral(")"));
        if (!insercao)
            throw recusar(QStringLiteral("valores que não são números nem textos"));
        TParametros parametros;
        // Taken inside the transaction, one value per row. It is pushed first to match the
        // NU_INCONSISTENCIA prepended to nomes.
        if (numerar)
            parametros.push_back(
                m_Banco.Query(QStringLiteral("SELECT GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 1) FROM RDB$DATABASE"))
                    ->Valor(0));
        // Values are matched by position: the i-th literal belongs to the i-th header column.
        for (int i = 0; i < colunas.size(); ++i) {
            const TColunaBackup& coluna = daTabela[colunas[i]];
            const TLiteralSqlBackup& literal = insercao->Valores()[i];
            // In the old files, date and time-stamp columns hold day numbers, so a non-NULL
            // literal goes to DiaParaValor. NULLs and every other type, time columns included, go
            // through TLiteralBackup::Ler.
            const bool data =
                coluna.tipo == TColunaBackup::Tipo::Data || coluna.tipo == TColunaBackup::Tipo::DataHora;
            const auto valor = data && literal.tipo != TLiteralSqlBackup::Tipo::Nulo
                                   ? DiaParaValor(literal.texto, coluna.tipo)
                                   : TLiteralBackup::Ler(literal, coluna);
            if (!valor)
                throw recusar(QStringLiteral("valor inválido para %1").arg(colunas[i]));
            parametros.push_back(*valor);
        }
        m_Banco.Execute(sql, parametros);
        // Cancellation is checked after each inserted row. The thrown refusal makes Restaurar
        // return false without confirming the transaction.
        if (m_Progresso != nullptr) {
            if (m_Progresso->Cancelado())
                throw EBackup(QStringLiteral("0104"), QStringLiteral("Operação interrompida."));
            m_Progresso->Avancar(true);
        }
    }
}
