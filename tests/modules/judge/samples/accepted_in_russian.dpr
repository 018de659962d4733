{ Сумма двух чисел: ответ печатается со словом «Сумма», как требует условие. }
{$APPTYPE CONSOLE}
var
  a, b: Int64;
  prompt: string;
begin
  prompt := 'Введите два числа'; { подсказка не печатается }
  ReadLn(a);
  ReadLn(b);
  WriteLn('Сумма: ', a + b);
end.
