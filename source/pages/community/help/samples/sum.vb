Imports System

Module solver
  Sub Main()
    Dim a As Long = Long.Parse(Console.ReadLine().Split(" "c)(0))
    Dim b As Long = Long.Parse(Console.ReadLine().Split(" "c)(0))
    Console.WriteLine(a + b)
    Console.ReadLine()
  End Sub
End Module
